// The program entry: one instance at a time, the Win32 services wired to the main window.
#include "app/MainDialogs.h"
#include "app/RunningCopy.h"
#include "app/uMain.h"
#include "platform/ToneQueue.h"
#include "platform/win32/ExecutablePath.h"
#include "platform/win32/Win32FileDialog.h"
#include "platform/win32/Win32FileSystem.h"
#include "platform/win32/Win32IniFile.h"
#include "platform/win32/Win32Locale.h"
#include "platform/win32/Win32MessageBox.h"
#include "platform/win32/Win32NamedMutex.h"
#include "platform/win32/Win32Registry.h"
#include "platform/win32/Win32SerialDevice.h"
#include "platform/win32/Win32TcpSocket.h"
#include "platform/win32/Win32Tone.h"
#include "platform/win32/Win32UiThread.h"
#include "platform/win32/Win32UserFolders.h"
#include "platform/win32/Win32VersionInfo.h"
#include "platform/win32/Win32Windows.h"
#include "ui/Application.h"
#include "ui/win32/Win32Host.h"

#include <windows.h>

#include <chrono>
#include <memory>
#include <string>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    using namespace zt;
    // Held until the process ends; a second instance shows the running one and leaves.
    constexpr const char* MutexName = "MutexZenitrackEx";
    Win32NamedMutex instance(MutexName);
    // A nonzero error means the named mutex was not created, and its number is shown.
    if (const unsigned long error = instance.CreateError()) {
        // Not a second copy: ending silently would look like one.
        Win32MessageBox("Zenitrack")
            .Show(std::string(MutexName) + "を作成できません (エラー " + std::to_string(error) +
                      ")",
                  MessageKind::Error);
        return 1;
    }
    // Fails while another process holds the mutex. ShowRunningCopy's result is ignored: this copy
    // ends with 0 even if no strip is found yet.
    if (!instance.TryAcquire()) {
        Win32Windows windows;
        ShowRunningCopy(windows);
        return 0;
    }

    Win32Host host;
    Win32MessageBox messages("Zenitrack");
    // host and messages are declared before app, so they are destroyed after it.
    Application app(host, messages);
    Win32UiThread uiThread(messages);
    Win32Registry registry;
    Win32Windows windows;
    Win32FileSystem files;
    Win32IniFile ini;
    Win32Tone toneDevice;
    // toneDevice is declared first so it outlives the queue built on it.
    ToneQueue tone(toneDevice);
    Win32SerialDevice serial;
    Win32TcpSocket socket;
    Win32FileDialog fileDialog;
    Win32VersionInfo versionInfo;
    const LocaleFormats formats = ReadUserLocaleFormats();
    const std::string exe = ExecutablePath();

    TMainDialogs dialogs(TOptionsServices{registry, files, fileDialog, formats}, versionInfo, exe);
    std::unique_ptr<TMain> main;
    // The handle is looked up at each call and is 0 until main is assigned, so boxes shown before
    // then get 0.
    messages.SetMainWindow([&main] { return main ? main->Handle() : 0; });
    // The services are passed by reference. main is declared after all of them and is destroyed
    // first, so none is gone while the window still refers to it.
    main = app.CreateForm<TMain>(TMainServices{registry, windows, files, ini, tone, serial, socket,
                                               uiThread, dialogs, formats, exe,
                                               std::chrono::steady_clock::now, ReadUserFolders()});
    // Returns when the message loop ends. main is then destroyed before the objects it refers to.
    app.Run(*main);
    return 0;
}

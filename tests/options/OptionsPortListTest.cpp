// The Port No. list: ports in number order with Windows' names of their devices, while the
// settings file keeps the port's name.
#include "settings/uOptionsPorts.h"
#include "tests/options/OptionsRig.h"

namespace zt {
namespace {

using Texts = std::vector<std::string>;

TEST_F(OptionsTest, PortsAreListedByNumberWithWindowsNamesAndKeptByName) {
    // The ports are given out of order with a non-COM name among them, and the friendly names
    // include COM7, which matches no listed port.
    SetPorts({"COM10", "COM2", "COM5", "CNCA0", "COM1"});
    registry.friendlyNames = {{"COM5", "USB-SERIAL CH340 (COM5)"},
                              {"COM10", "Prolific USB-to-Serial Comm Port"},
                              {"COM7", "a device whose port is not mapped (COM7)"}};
    Store({{"/Options/Com", {{"ComPort", "com5"}}}});
    auto dialog = Create();
    // A friendly name that ends in its port in brackets is turned round: USB-SERIAL CH340 (COM5)
    // becomes COM5 (USB-SERIAL CH340). A name without the port goes in brackets whole after the
    // port.
    EXPECT_EQ(dialog->cmbComPort.Items(), (Texts{"CNCA0", "COM1", "COM2", "COM5 (USB-SERIAL CH340)",
                                                 "COM10 (Prolific USB-to-Serial Comm Port)"}));
    EXPECT_EQ(dialog->cmbComPort.Text(), "COM5 (USB-SERIAL CH340)");
    // The stored com5 selects the COM5 item, yet ComPort keeps the stored spelling.
    EXPECT_EQ(dialog->ComPort(), "com5");

    const struct {
        const char* how;
        std::function<void(ComboBox&)> choose;
        std::string held;
    } choices[] = {
        {"picked from the list", [](ComboBox& box) { box.SelectItem(4); }, "COM10"},
        {"typed as listed", [](ComboBox& box) { box.EnterText("com5 (usb-serial ch340)"); },
         "COM5"},
        {"typed by name", [](ComboBox& box) { box.EnterText("com2"); }, "COM2"},
    };
    // However the box is set, ComPort holds just the port's name in the list's spelling, and typed
    // text is matched without regard to case.
    for (const auto& c : choices) {
        c.choose(dialog->cmbComPort);
        EXPECT_EQ(dialog->ComPort(), c.held) << c.how;
    }
    EXPECT_TRUE(messages.shown.empty());
    dialog->cmbComPort.SelectItem(3);
    ASSERT_TRUE(Press(*dialog, dialog->btnOk1));
    // Item 3 is saved as COM5, without the device name the list shows.
    EXPECT_EQ(Stored().at("/Options/Com").at("ComPort"), "COM5");
}

// Names are ordered by the text before the number, then by the number's value. So COM9 precedes
// COM10, CNCA12 precedes CNCB1, and COM with no number precedes COM0, while com3 and COM3 keep the
// order given.
TEST(OptionsPortOrder, NumbersCountAsNumbersAfterTheNameBeforeThem) {
    const struct {
        Texts names;
        Texts ordered;
    } cases[] = {
        {{"COM10", "COM9", "COM100", "COM1"}, {"COM1", "COM9", "COM10", "COM100"}},
        {{"com3", "COM02", "COM3"}, {"COM02", "com3", "COM3"}},
        {{"COM", "CNCB1", "CNCA12", "COM0"}, {"CNCA12", "CNCB1", "COM", "COM0"}},
    };
    for (const auto& c : cases) {
        Texts names;
        for (const ListedPort& port : ListPorts(c.names, {}))
            names.push_back(port.name);
        EXPECT_EQ(names, c.ordered);
    }
}

} // namespace
} // namespace zt

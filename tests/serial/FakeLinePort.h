// A port on the fake line without an event thread, configured and opened.
#pragma once

#include "serial/CPortX.h"
#include "tests/fakes/FakeSerialDevice.h"
#include "tests/fakes/FakeUiThread.h"

#include <functional>

namespace zt {

struct FakeLinePort {
    explicit FakeLinePort(const std::function<void(TCPortX&)>& configure) {
        port.SetEvents({});
        configure(port);
        port.Open();
    }
    FakeSerialDevice device;
    FakeUiThread ui;
    TCPortX port{device, ui};
};

} // namespace zt

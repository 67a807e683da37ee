/*
 * Passes every event name straight to the device bridge under the key "statistical", with "1" as
 * its value, and keeps no tally here.
 */
#include "Classes/AppFrame/Device/Statistical.h"

#include "Classes/AppFrame/Device/DeviceBridge.h"

Statistical* Statistical::ShareStatistical() {
    static Statistical instance;
    return &instance;
}

void Statistical::AddUpACountevent(const std::string& name) {
    DeviceBridge::sharedDevice()->getStringByKey3("statistical", name, "1");
}

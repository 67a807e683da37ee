// What the horn panel and the ticker tell the table that shows them.
#pragma once

class ControlBroadcast;

class XiaolabaLayerDelegate {
public:
    // Just before the panel removes itself.
    virtual void onXiaolabaLayerDidClose() {}

protected:
    ~XiaolabaLayerDelegate() = default;
};

class ControlBroadcastDelegate {
public:
    virtual void onControlBroadcastClicked(ControlBroadcast*) {}

protected:
    ~ControlBroadcastDelegate() = default;
};

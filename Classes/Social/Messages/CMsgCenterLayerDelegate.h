// What the message centre tells the screen that opened it.
#pragma once

class CMsgCenterLayerDelegate {
public:
    virtual void onMsgCenterLayerDidClose() {}

protected:
    ~CMsgCenterLayerDelegate() = default;
};

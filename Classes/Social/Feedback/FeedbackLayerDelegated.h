// What the feedback form tells the screen that opened it.
#pragma once

class FeedbackLayerDelegated {
public:
    virtual void onFeedbackClose() {}

protected:
    ~FeedbackLayerDelegated() = default;
};

// How the two pages of the table's chat say that they have done their work and may be closed.
#pragma once

class TextChatLayerDelegate {
public:
    virtual void onTextChatLayerDidClose() {}

protected:
    ~TextChatLayerDelegate() = default;
};

class EmotionPickerDelegate {
public:
    virtual void OnEmotionPickerClosed() {}

protected:
    ~EmotionPickerDelegate() = default;
};

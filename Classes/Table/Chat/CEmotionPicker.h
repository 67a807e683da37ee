// The emotion page of the table's chat: a grid of faces, of which a tap sends one to the table.
#pragma once

#include "Classes/Table/Chat/ChatDelegates.h"
#include "Platform/Engine/Widgets/MenuItem.h"
#include "Platform/Engine/Widgets/ScrollView.h"

#include <string>

class CEmotionPicker : public engine::Layer {
public:
    static CEmotionPicker* create();

    // Emotions are numbered from 1; any other number gives the empty text.
    static std::string GetEmotionFilenameFromIndex(int emotion);

    bool init() override;
    void onEnter() override;

    EmotionPickerDelegate* m_pDelegate = nullptr;

private:
    void InitEmotions();
    void OnEmotionPicked(engine::MenuItem* face);
    void onSendEmotion(int emotion);
    void closeLayer();

    engine::Ref<engine::ScrollView> m_pScrollView;
};

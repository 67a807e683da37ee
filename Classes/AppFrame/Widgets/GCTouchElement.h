// Mixed into the toolkit's touchable layers, so that their touch and key input can be switched off and on again as one.
// Disabling nests: the last recovery restores what the first disabling found.
#pragma once

#include <vector>

class GCTouchElement {
public:
    GCTouchElement();
    GCTouchElement(const GCTouchElement&) = delete;
    GCTouchElement& operator=(const GCTouchElement&) = delete;
    virtual ~GCTouchElement();

    static void DisableTouch(GCTouchElement* element);
    static void RecoverTouch(GCTouchElement* element);

    static void DisabledAllButton();
    static void RecoverAllButton();
    static void DisabledAllTouch(GCTouchElement* except);
    static void RecoverAllTouch();

private:
    // Every live element, oldest first. Never destroyed: widgets may outlive the other statics at exit.
    static std::vector<GCTouchElement*>& m_vcAllTouch;

    bool m_bSavedTouch = false;
    bool m_bSavedKeypad = false;
    int m_iDisableCount = 0;
};

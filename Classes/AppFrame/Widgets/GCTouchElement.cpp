/*
 * Keeps a list of the live elements and switches input off and on for one of them, for the menus,
 * or for all. Each element counts its disablings, so each one needs a recovery of its own before
 * input returns.
 */
#include "Classes/AppFrame/Widgets/GCTouchElement.h"

#include "Platform/Engine/Widgets/Menu.h"

using namespace engine;

std::vector<GCTouchElement*>& GCTouchElement::m_vcAllTouch = *new std::vector<GCTouchElement*>;

GCTouchElement::GCTouchElement() {
    m_vcAllTouch.push_back(this);
}

GCTouchElement::~GCTouchElement() {
    std::erase(m_vcAllTouch, this);
}

void GCTouchElement::DisableTouch(GCTouchElement* element) {
    auto* layer = dynamic_cast<Layer*>(element);
    // An element that is no Layer, or null, is left before its count is touched. A nested call
    // only raises the count, as saving again would record the input as already off.
    if (!layer || element->m_iDisableCount++ > 0) return;

    element->m_bSavedTouch = layer->isTouchEnabled();
    element->m_bSavedKeypad = layer->isKeypadEnabled();
    layer->setTouchEnabled(false);
    layer->setKeypadEnabled(false);
}

void GCTouchElement::RecoverTouch(GCTouchElement* element) {
    auto* layer = dynamic_cast<Layer*>(element);
    // A recovery without a disabling changes nothing. From a count of 2, the first recovery leaves
    // the input off and the second restores it.
    if (!layer || element->m_iDisableCount == 0 || --element->m_iDisableCount > 0) return;

    layer->setTouchEnabled(element->m_bSavedTouch);
    layer->setKeypadEnabled(element->m_bSavedKeypad);
}

void GCTouchElement::DisabledAllButton() {
    for (GCTouchElement* element : m_vcAllTouch) {
        if (dynamic_cast<Menu*>(element)) DisableTouch(element);
    }
}

void GCTouchElement::RecoverAllButton() {
    for (GCTouchElement* element : m_vcAllTouch) {
        if (dynamic_cast<Menu*>(element)) RecoverTouch(element);
    }
}

void GCTouchElement::DisabledAllTouch(GCTouchElement* except) {
    for (GCTouchElement* element : m_vcAllTouch) {
        if (element != except) DisableTouch(element);
    }
}

void GCTouchElement::RecoverAllTouch() {
    for (GCTouchElement* element : m_vcAllTouch) RecoverTouch(element);
}

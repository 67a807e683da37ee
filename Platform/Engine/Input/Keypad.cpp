/*
 * Passes a key press to the topmost child of the overlay or, when the overlay is empty, to the
 * registered layers in the order they were added.
 */
#include "Platform/Engine/Input/Keypad.h"

#include "Platform/Engine/Director.h"
#include "Platform/Engine/Nodes/Layer.h"

#include <algorithm>

namespace engine {

Keypad& Keypad::shared() {
    static auto* const keypad = new Keypad;
    return *keypad;
}

void Keypad::pressBack() {
    deliver(&Layer::onBackKey);
}

void Keypad::pressMenu() {
    deliver(&Layer::onMenuKey);
}

void Keypad::add(Layer& layer) {
    if (std::find(m_layers.begin(), m_layers.end(), &layer) == m_layers.end()) m_layers.push_back(&layer);
}

void Keypad::remove(const Layer& layer) {
    std::erase(m_layers, &layer);
}

void Keypad::deliver(void (Layer::*handler)()) {
    if (const auto& alerts = Director::shared().overlay().children(); !alerts.empty()) {
        // A topmost child that is not a Layer still uses up the press.
        if (auto* topmost = dynamic_cast<Layer*>(alerts.back().get())) (topmost->*handler)();
        return;
    }
    // The references keep layers alive while handlers change the list; a layer taken off stage by
    // an earlier handler is skipped.
    for (Layer* layer : std::vector<Ref<Layer>>(m_layers.begin(), m_layers.end())) {
        if (layer->isRunning() && layer->isKeypadEnabled()) (layer->*handler)();
    }
}

} // namespace engine

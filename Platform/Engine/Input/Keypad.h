// Hands the back and menu keys to every layer on stage that has enabled its keypad, in the order of their entry.
// While the platform's own alert covers the scene, they go to that alone.
#pragma once

#include <vector>

namespace engine {

class Layer;

class Keypad {
public:
    static Keypad& shared();

    void pressBack();
    void pressMenu();

    void add(Layer& layer);
    void remove(const Layer& layer);

private:
    void deliver(void (Layer::*handler)());

    std::vector<Layer*> m_layers;
};

} // namespace engine

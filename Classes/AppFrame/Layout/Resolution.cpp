#include "Classes/AppFrame/Layout/Resolution.h"

int resType = kMainRow;
engine::Size winSize;

engine::Point toWindow(engine::Point position) {
    return rescaled(position, resourceRows[resType].designSize, winSize);
}

engine::Size toWindow(engine::Size size) {
    return rescaled(size, resourceRows[resType].designSize, winSize);
}

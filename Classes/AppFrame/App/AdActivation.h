// The report that tells an outside ad network that the product has been started.
#pragma once

void limeiActivate();

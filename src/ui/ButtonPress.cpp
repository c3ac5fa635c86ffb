/*
 * Lets every press through: Accept defers to GateOnly, which returns true.
 */
#include "ui/ButtonPress.h"

namespace Tessera {

bool ButtonPress::Accept() {
    return GateOnly();
}

bool ButtonPress::GateOnly() {
    return true;
}

void ButtonPress::BlockTouch(float /*seconds*/) {}

}  // namespace Tessera

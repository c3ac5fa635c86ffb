#include "ui/UIText.h"

namespace Tessera {

std::string UIText::Get(std::string_view tag) {
    return std::string(tag);
}

}  // namespace Tessera

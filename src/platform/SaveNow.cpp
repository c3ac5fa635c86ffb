#include "platform/SaveNow.h"

namespace Engine {

void SaveNow() {
    OnSaveNowEvent.Raise();
}

}  // namespace Engine

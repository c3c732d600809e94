// Engine methods that template data may call from button click lists.
#include "engine/audio/AudioSource.h"
#include "engine/ui/UIActions.h"

namespace engine {

QF_REGISTER_UI_ACTION(AudioSource, Play);
QF_REGISTER_UI_ACTION(AudioSource, Stop);

}  // namespace engine

#pragma once

namespace scorvane {

// Sounds the controller asks the application shell to play.
enum class SoundRequest {
    alert, // the system alert: a command that cannot run now, a failed run
    glass, // the success chime after an installation
};

} // namespace scorvane

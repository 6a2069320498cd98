#pragma once

namespace rt::classes {
class ClassRegistry;
}

namespace host::app {

// The touch buttons' effect art: glow and shine (two frames, one per variant), the shine mask
// (a sprite with `center` and `right`), the reflection and its mask, and the sparkle clip with
// its drawn two-frame `star`. Simple drawings, sized for the 160-wide button symbol.
void registerButtonEffectArt(rt::classes::ClassRegistry& classes);

}  // namespace host::app

/*
 * Stores the control as a plain pointer, without owning it.
 */
#include "LangEvent.h"

LangEvent::LangEvent(std::string_view type, rt::display::DisplayObject* target)
    : Event(type, false, false), langTarget(target) {}

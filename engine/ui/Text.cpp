/*
 * Registers the text component as a Graphic and describes its two fields.
 */
#include "engine/ui/Text.h"

#include "engine/core/ClassBuilder.h"

namespace engine {

TARMAC_REGISTER_COMPONENT(Text, Graphic)

void Text::Describe(ClassBuilder<Text>& c) { c.Field("text", &Text::text).Field("fontSize", &Text::fontSize); }

}  // namespace engine

/*
 * Fills the default target by child name, so renaming that child breaks the lookup.
 */
#include "house/views/get_target.h"

#include "platform/scene/transform.h"

void GetTarget::Reset() { target = GetTransform()->Find("Camera_Target"); }

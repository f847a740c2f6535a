#pragma once

// The pieces that views are declared from. They look right as they come; Element's words adjust them.
//
//     Add(kit::Dialog("Delete account",
//         kit::Body("Your players on every world will be gone for good."),
//         kit::Row(kit::SecondaryButton("Cancel").Bind(closeButton), kit::DangerButton("Delete").Bind(deleteButton))));

#include "engine/widgets/ScrollView.h"
#include "ui/kit/Buttons.h"
#include "ui/kit/Controls.h"
#include "ui/kit/Labels.h"
#include "ui/kit/Pictures.h"
#include "ui/kit/Surfaces.h"

/*
 * Registers the loading overlay's component, with loadingTra as its template field.
 */
#include "framework/ui/KZLoadingPanel.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(KZLoadingPanel, BaseComponent, loadingTra)

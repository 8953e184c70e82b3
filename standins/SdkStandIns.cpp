/*
 * Fills the two service slots, since InstalledService::Current throws while its slot is empty.
 */
#include "standins/SdkStandIns.h"

#include "standins/adverts/HouseMediation.h"
#include "standins/attribution/LocalAttribution.h"

void InstallSdkStandIns() {
    MediationService::Install(std::make_unique<HouseMediation>());
    AttributionService::Install(std::make_unique<LocalAttribution>());
}

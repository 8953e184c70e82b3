/*
 * Connects the model to the fakes and makes the plain equipment that the tests put into the bag.
 * The constructor loads the scene and installs the fake net before Oninit, then hands over the
 * screens, so a test body starts with everything in place.
 */
#include "tests/game/model/ModelTest.h"

#include "game/data/equipment/EquipCtrl.h"
#include "game/net/EntireManager.h"

namespace test {

// Keeps two kinds of message and drops the others without a trace.
void FakeNet::Send(const Message& message) {
    if (const auto* upload = message.As<ReqUpload>()) uploads.push_back(*upload);
    if (const auto* copy = message.As<ReqSavePlayerData>()) playerCopies.push_back(copy->playerData);
}

ModelTest::ModelTest() {
    LoadScene("Stage");
    EntireManager::Instance().NetCtrl = net;
    bag.clear();
    model.Oninit();
    // The model is a singleton that outlives the fixture, so each test must give it its own
    // screens.
    model.roleBag = &screens;
    model.bottomUICtrl = &screens;
    model.noviceGuideCtrl = &screens;
    model.genCoinPool = &screens;
    model.coinTargetImage = Node::Create("coinTarget");
}

EquipPtr ModelTest::Gear(EquipRarity rarity, int useLevel, EquipPartType part,
                         const std::vector<std::pair<EquipEffectType, float>>& effects) {
    const auto equip = std::make_shared<EquipData>();
    equip->spriteName = "gear";
    equip->equipPartType = part;
    equip->roleType = RoleType::none;
    equip->equipType = EquipType::Physical_Item;
    equip->useLevel = useLevel;
    equip->equipStrengthLevel = 1;
    equip->equipRarity = rarity;
    for (const auto& [type, value] : effects) {
        equip->baseEquipEffects.push_back({.equipEffectType = type, .addCount = value});
    }
    return equip;
}

// Adds nothing when the bag is already that full. With a limit of 30 and placesLeft 1 it stops at
// 29.
void ModelTest::FillBag(int placesLeft) {
    while (std::ssize(bag) < model.GetMaxBagCount() - placesLeft) bag.push_back(Gear());
}

}  // namespace test

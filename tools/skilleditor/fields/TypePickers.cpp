/*
 * Keeps an enum value in step with the dropdown on the same node. The derived classes fill the
 * list and translate entries to values; the base class connects the event and takes over the
 * initial entry.
 */
#include "tools/skilleditor/fields/TypePickers.h"

#include "engine/scene/Registration.h"
#include "tools/skilleditor/fields/Form.h"

REGISTER_COMPONENT(TypePicker, Component)
REGISTER_COMPONENT(BuffType_StyledText_Test, TypePicker)
REGISTER_COMPONENT(DamageType_StyledText_Test, TypePicker)

namespace {

constexpr Form::Choices<BuffType> kBuffTypes{BuffType::addMaxHP, BuffType::weakness};
constexpr Form::Choices<DamageType> kDamageTypes{DamageType::spell, DamageType::physical};

}  // namespace

Ref<Dropdown> TypePicker::styled_Dropdown() const {
    return GetNode()->Get<Dropdown>();
}

void TypePicker::OnCreate() {
    styled_Dropdown()->onValueChanged.Add(this, &TypePicker::ClickType);
    // The call is virtual, so the derived class stores its own type of value.
    ClickType(styled_Dropdown()->value);
}

void BuffType_StyledText_Test::OnCreate() {
    // The entries must exist before the base class reads the current one.
    kBuffTypes.Fill(*styled_Dropdown());
    TypePicker::OnCreate();
}

int BuffType_StyledText_Test::EntryOf(BuffType type) {
    return kBuffTypes.EntryOf(type);
}

void BuffType_StyledText_Test::ClickType(int entry) {
    buffType = kBuffTypes.ValueOf(entry);
}

void DamageType_StyledText_Test::OnCreate() {
    kDamageTypes.Fill(*styled_Dropdown());
    // Selects the default, physical, before the base call, which overwrites damageType with
    // whatever entry the picker shows.
    SetData(EntryOf(damageType));
    TypePicker::OnCreate();
}

int DamageType_StyledText_Test::EntryOf(DamageType type) {
    return kDamageTypes.EntryOf(type);
}

void DamageType_StyledText_Test::ClickType(int entry) {
    damageType = kDamageTypes.ValueOf(entry);
}

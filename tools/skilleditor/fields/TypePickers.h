#pragma once

#include "engine/ui/Dropdown.h"
#include "game/data/skills/BaseSkill.h"

// Stands beside a Dropdown and holds the value of the entry that it shows.
class TypePicker : public Component {
public:
    Ref<Dropdown> styled_Dropdown() const;
    void SetData(int entry) { styled_Dropdown()->SetValue(entry); }
    virtual void ClickType(int entry) = 0;

protected:
    // An override fills the entries and then calls this one.
    void OnCreate() override;
};

class BuffType_StyledText_Test : public TypePicker {
public:
    static int EntryOf(BuffType type);
    void ClickType(int entry) override;

    BuffType buffType{};

protected:
    void OnCreate() override;
};

class DamageType_StyledText_Test : public TypePicker {
public:
    static int EntryOf(DamageType type);
    void ClickType(int entry) override;

    DamageType damageType = DamageType::physical;

protected:
    void OnCreate() override;
};

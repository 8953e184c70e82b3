#pragma once

#include <string>

#include "framework/core/BaseComponent.h"

// Shows the language table's entry for `key` on a widget of its node, and again when the language changes. With an
// empty key it does nothing.
class LanguageWidget : public BaseComponent {
public:
    std::string key;

protected:
    void OnCreate() override;

private:
    virtual void Refresh() = 0;
};

class Language_Image : public LanguageWidget {
public:
    bool isSetNativeSize = false;

private:
    void Refresh() override;
};

class LanguageText : public LanguageWidget {
    void Refresh() override;
};
class Language_StyledText : public LanguageText {};
class Language_PlainText : public LanguageText {};

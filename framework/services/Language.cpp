/*
 * Holds the one shared list of supported languages, created on first use.
 */
#include "framework/services/Language.h"

Language& Language::Instance() {
    static Language instance;
    return instance;
}

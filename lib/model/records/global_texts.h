#ifndef MODEL_RECORDS_GLOBAL_TEXTS_H
#define MODEL_RECORDS_GLOBAL_TEXTS_H

#include "record_base.h"

#include <QString>

#include <cstdint>

// The event-kind tags, the accessory event tags, the retest-method texts and the names of
// the lookup tables. Translated texts come from the message catalogue (message group 5)
// when they are asked for; without a catalogue they are the English defaults.

enum TFillcontrol { tfcInitial, tfcCorrection, tfcReset };

// An event kind letter with its short tag
#define TEventText_FIELDS(C) \
    C(Key, Char, 0, "", 0)   \
    C(Txt, Text, 0, "", 0)

struct TEventText {
    VREK_RECORD(TEventText, TEventText_FIELDS)
    VREK_COMMON_OPS(TEventText)
};

// An accessory event letter with its short tag
#define TAccEventText_FIELDS(C) \
    C(Key, Char, 0, "", 0)      \
    C(Txt, Text, 0, "", 0)

struct TAccEventText {
    VREK_RECORD(TAccEventText, TAccEventText_FIELDS)
    VREK_COMMON_OPS(TAccEventText)
};

constexpr int EventTextCount = 36;
constexpr int AccEventTextCount = 4;
constexpr int LookupTableCount = 72;

// Entry _No (1 to EventTextCount) of the event-kind tags; some kinds occur twice (H, S, W).
// Any other number gives an empty record.
TEventText EventText(int _No);
// Entry _No (1 to AccEventTextCount) of the accessory event tags (not translated).
TAccEventText AccEventText(int _No);
QString RetestMethodUltraText();   // "ULTRA"
QString RetestMethodVisualText();  // "VISUAL"

// The name of lookup table 1 to 72; any other id gives an empty text.
QString HTabIDToStr(std::int32_t _TabID);
// Registers the unit's texts with the message catalogue (comment "globals", then every
// tag, table name and retest text) so that the catalogue knows them before they are shown.
void Translate();
// Empty or "H": 0; "U": 1; "V": 2; any other text: 3.
std::int32_t GetEvNumFromRetestCode(const QString& _Code);
// The progress callback that does nothing.
void DefaultSetProz(std::int32_t _Proz);

#endif

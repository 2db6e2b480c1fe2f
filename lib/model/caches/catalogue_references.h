#ifndef MODEL_CACHES_CATALOGUE_REFERENCES_H
#define MODEL_CACHES_CATALOGUE_REFERENCES_H

#include <QString>

#include <cstdint>
#include <optional>

class TQueryX;

// Counts of the rows that refer to a catalogue key, asked before the key is deleted. Key
// is the key as an SQL literal (a quoted text or a decimal number).

// Cylinders still in the plant (SENDE null or 0) whose Column equals the key.
int CountCylinderReferences(TQueryX& Query, const QString& Column, const QString& Key);

// How an accessory's category takes part: its flag is the value of FlagColumn (KZ_1, KZ_2
// or KZ_3) in the first sub-master-data row of the accessory categories (kind 36) with
// the category's number, 0 when there is none.
enum class TCategoryFlagRule { Any, FlagZero, FlagNotZero };

// Accessories whose Column equals the key and whose category passes the rule; Category
// (not 0) counts only the accessories of that category.
int CountAccessoryReferences(TQueryX& Query, const QString& Column, const QString& Key,
                             TCategoryFlagRule Rule = TCategoryFlagRule::Any,
                             const QString& FlagColumn = QString(), std::int32_t Category = 0);

// One line of a catalogue's list by mode: 0 the description; 1 the key, a blank and the
// description; 2 key, description, register and "1"/"0" for the inactive flag, each
// followed by a tab. Other modes give no line.
std::optional<QString> CatalogueListLine(int Mode, const QString& Key, const QString& Description,
                                         std::int32_t Register, bool Inactive);

#endif

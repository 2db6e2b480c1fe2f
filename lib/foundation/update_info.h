#ifndef FOUNDATION_UPDATE_INFO_H
#define FOUNDATION_UPDATE_INFO_H

#include <QString>

// Progress of a long step (start-up, schema check): the caller announces how many steps it
// expects and reports each one; whoever shows it (the splash window) decides how.
class IUpdateInfo {
public:
    virtual ~IUpdateInfo() = default;
    virtual void AddSteps(int _value) = 0;           // adds to the expected steps
    virtual void Step(const QString& _Text) = 0;      // advances one step and shows the text
    virtual void UpdateText(const QString& _text) = 0;  // shows the text without advancing
};

#endif

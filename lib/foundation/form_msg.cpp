#include "form_msg.h"

TFormMsg::TFormMsg(QWidget* Parent, Qt::WindowFlags Flags) : QWidget(Parent, Flags) {}

TFormMsg::~TFormMsg() = default;

// The texts of one question popup: the question and the captions of its two buttons.
#pragma once

#include "game/core/Message.h"

namespace zelloran {

struct AskPopupMessage {
  Message message;
  Message firstBtn_message;
  Message secondBtn_message;
};

}  // namespace zelloran

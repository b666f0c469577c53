// The three figures of a cash payment: what was received, the change owed, and the change counted out so far. The
// till's display has a set, and so has the change screen.
#pragma once

#include "engine/text/text_label.h"

namespace tallowin {

class ChangeLabels : public Component {
public:
    Ref<TextLabel> Received;
    Ref<TextLabel> Change;
    Ref<TextLabel> Giving;
    Color wrongColor{1, 0, 0, 1};
    Color okColor{0, 1, 0, 1};

    void SetReceivedAndChange(float received, float change);
    void UpdateGiving(float value);

private:
    float requiredChange = 0;
};

}  // namespace tallowin

// The value types the choice controls come in.
#include "framework/ChoiceControls.h"

template class CTRL_CHECK_CLASS<int>;
template class CTRL_CHECK_CLASS<unsigned char>;
template class CTRL_COMBO_CLASS<int>;
template class CTRL_SLIDER_CLASS<int>;
template class CTRL_SLIDER_CLASS<short>;

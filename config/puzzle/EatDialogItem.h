#pragma once
// A cat head's feeding line ("Json/Dialog/EatDialog").
#include <string>

struct EatDialogItem {
    int id = 0;
    std::string msg;
    template <class V> void Fields(V& v) { v("id", id); v("msg", msg); }
};

#pragma once
// The cat heads' feeding lines ("Json/Dialog/EatDialog").
#include <string>
#include <vector>

#include "config/puzzle/EatDialogItem.h"
#include "framework/core/SingletonBase.h"

class EatDialogTools : public net::quillfen::SingletonBase<EatDialogTools> {
public:
    // A uniformly chosen line; the empty text when there are none.
    std::string GetRandomEatDialog() const;
    const std::vector<EatDialogItem>& eatDialogItems() const { return items_; }

private:
    friend class net::quillfen::SingletonBase<EatDialogTools>;
    EatDialogTools() = default;
    void Init() override;

    std::vector<EatDialogItem> items_;
};

#pragma once

#include "ui/View.h"

namespace KGInfrastructure {

// A titled section of a list on a dark page. Its tiles go into its container, which is a column.
class CategoryView : public Node {
public:
    void Initialize(std::string_view categoryName);

    const std::string& GetCategory() const;
    Node& GetContainer() const { return *categoryContainer; }

protected:
    void Build() override;

private:
    BOUND(Text, categoryText);
    BOUND(Node, categoryContainer);
};

} // namespace KGInfrastructure

/*
 * Builds the dialog with empty texts, which Initialize fills through the elements that Build
 * bound.
 */
#include "ui/popups/view/NoticePopUp.h"

#include "ui/kit/Kit.h"

namespace KGInfrastructure {

void NoticePopUp::Build()
{
    Add(kit::Dialog(kit::Ribbon().Bind(titleText), kit::Body().Bind(noticeText).Margin(0, 24),
        kit::PrimaryButton("OK").Bind(okButton).OnClick([this] { Close(); })));
    // OK is okButton here, not closeButton.
    okButton->SetAnswersBackKey(true);
}

void NoticePopUp::Initialize(const NoticePopUpArgs& args)
{
    titleText->SetText(args.Title);
    noticeText->SetText(args.Text);
}

} // namespace KGInfrastructure

/*
 * Opens a screen with one rendered picture and registers by name the components of that screen and
 * of the move-mode bar. UIOn_PictureTest wraps the texture in a UiTexture and hands it to the
 * screen's component through the set-up callback given to Open.
 */
#include "ui/options/UI_PictureTest.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/widgets/UiTexture.h"
#include "ui/framework/UI_Control.h"

namespace mb {
namespace {
const RegisterComponent<UI_PictureTest> registration("UI_PictureTest",
                                                     {{"OnClose", &UI_PictureTest::OnClose}});
const RegisterComponent<UI_MoveMode> moveMode("UI_MoveMode", {{"KeepBuild", &UI_MoveMode::KeepBuild},
                                                              {"UIOn_Storage", &UI_MoveMode::UIOn_Storage},
                                                              {"CloseUI", &UI_MoveMode::CloseUI}});
} // namespace

// The picture's texture lives with whoever rendered it; the widget draws it while it lasts.
void UI_Control::UIOn_PictureTest(const Texture* tex) {
    // Stays null when tex is null: the screen is still opened and SetTexture gets the null
    // picture. Otherwise the size is copied here, while the GL id is fetched through the callback.
    std::shared_ptr<UiTexture> picture;
    if (tex) {
        auto* source = const_cast<Texture*>(tex);
        picture =
            std::make_shared<UiTexture>(tex->width(), tex->height(), [source] { return source->GlId(); });
    }
    Open(
        eGUISetID::PictureTest,
        [picture](GameObject& screen) {
            if (auto* test = screen.GetComponent<UI_PictureTest>()) test->SetTexture(picture);
        },
        true);
}

void UI_PictureTest::SetTexture(std::shared_ptr<UiTexture> picture) {
    if (TextureWidget* widget = texture.TryGet()) widget->SetTexture(std::move(picture));
}

void UI_PictureTest::OnClose() {
    UI_Control::Instance().CloseUI(eGUISetID::PictureTest);
}

} // namespace mb

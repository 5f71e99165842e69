/*
 * Registers the button classes with the symbol library, each under the text of its own CLASS_NAME.
 * The include list above and the bind list below go together: a new button class needs a line in
 * both, since bind() is given the class itself as its template argument and so needs its full
 * definition.
 */
#include "button/ButtonClasses.hpp"

#include "button/AddButton.hpp"
#include "button/AfterSelButton.hpp"
#include "button/CloseBigButton.hpp"
#include "button/CloseButton.hpp"
#include "button/CloseSmallButton.hpp"
#include "button/DecisionButton.hpp"
#include "button/EndButton.hpp"
#include "button/HintButton.hpp"
#include "button/InfoButton.hpp"
#include "button/InterButton.hpp"
#include "button/JishaButton.hpp"
#include "button/JishaRectButton.hpp"
#include "button/LinkButton.hpp"
#include "button/LogButton.hpp"
#include "button/MenuButton.hpp"
#include "button/NextButton.hpp"
#include "button/NoInterButton.hpp"
#include "button/Q2Button.hpp"
#include "button/Q3Button.hpp"
#include "button/QuestSelButton.hpp"
#include "button/ReviewButton.hpp"
#include "button/SelBackButton.hpp"
#include "button/ShareButton.hpp"
#include "button/StageMoveButton.hpp"
#include "button/StageSelButton.hpp"
#include "button/StartButton.hpp"
#include "button/SurveyButton.hpp"
#include "button/TitleButton.hpp"
#include "button/WatchButton.hpp"

namespace tovemarsh {

// The key is a constant picked at compile time, so AddButton goes in as "AddButton". A class
// derived from ButtonBase that left out CLASS_NAME would still compile here, but the name would
// then be inherited and the class would be bound as "ButtonBase". The text must also equal the
// class name carried by the clip symbol, so renaming a class constant means changing the art's
// class name with it.
void bindButtonClasses(rt::Library& library) {
    library.bind<AddButton>(AddButton::CLASS_NAME);
    library.bind<AfterSelButton>(AfterSelButton::CLASS_NAME);
    library.bind<CloseBigButton>(CloseBigButton::CLASS_NAME);
    library.bind<CloseButton>(CloseButton::CLASS_NAME);
    library.bind<CloseSmallButton>(CloseSmallButton::CLASS_NAME);
    library.bind<DecisionButton>(DecisionButton::CLASS_NAME);
    library.bind<EndButton>(EndButton::CLASS_NAME);
    library.bind<HintButton>(HintButton::CLASS_NAME);
    library.bind<InfoButton>(InfoButton::CLASS_NAME);
    library.bind<InterButton>(InterButton::CLASS_NAME);
    library.bind<JishaButton>(JishaButton::CLASS_NAME);
    library.bind<JishaRectButton>(JishaRectButton::CLASS_NAME);
    library.bind<LinkButton>(LinkButton::CLASS_NAME);
    library.bind<LogButton>(LogButton::CLASS_NAME);
    library.bind<MenuButton>(MenuButton::CLASS_NAME);
    library.bind<NextButton>(NextButton::CLASS_NAME);
    library.bind<NoInterButton>(NoInterButton::CLASS_NAME);
    library.bind<Q2Button>(Q2Button::CLASS_NAME);
    library.bind<Q3Button>(Q3Button::CLASS_NAME);
    library.bind<QuestSelButton>(QuestSelButton::CLASS_NAME);
    library.bind<ReviewButton>(ReviewButton::CLASS_NAME);
    library.bind<SelBackButton>(SelBackButton::CLASS_NAME);
    library.bind<ShareButton>(ShareButton::CLASS_NAME);
    library.bind<StageMoveButton>(StageMoveButton::CLASS_NAME);
    library.bind<StageSelButton>(StageSelButton::CLASS_NAME);
    library.bind<StartButton>(StartButton::CLASS_NAME);
    library.bind<SurveyButton>(SurveyButton::CLASS_NAME);
    library.bind<TitleButton>(TitleButton::CLASS_NAME);
    library.bind<WatchButton>(WatchButton::CLASS_NAME);
}

} // namespace tovemarsh

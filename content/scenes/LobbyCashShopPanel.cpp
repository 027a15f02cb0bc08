#include "content/scenes/LobbyCashShopPanel.h"

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/Captions.h"
#include "content/StoreItems.h"
#include "content/scenes/LobbyGoldKeyAdPanel.h"
#include "content/scenes/ResultPanel.h"
#include "content/scenes/SceneParts.h"
#include "engine/Bindings.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectMask.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/ScriptDriver.h"
#include "engine/ScrollView.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "game/services/AdManager.h"
#include "game/shell/CoverWhileShown.h"
#include "game/shell/PopUpPanelEffect.h"
#include "game/shop/BuyEffectManager.h"
#include "game/shop/BuyEffectUIManager.h"
#include "game/shop/CashShopManager.h"
#include "game/shop/CashShopSaleTimer.h"
#include "game/shop/CashShopUIManager.h"
#include "game/shop/Diamond1Shop.h"
#include "game/shop/DiamondPricedShop.h"
#include "game/shop/FlyingBuyEffect.h"
#include "game/shop/IapManager.h"
#include "game/shop/JewerlyBoxShop.h"
#include "game/shop/JewerlyShopManager.h"
#include "game/shop/JewerlyShopUIManager.h"
#include "game/shop/MoneyShopManager.h"
#include "game/shop/MoneyShopUIManager.h"
#include "game/shop/NoAdsPackBuyEffect.h"
#include "game/shop/PackShopManager.h"
#include "game/shop/PackShopUIManager.h"
#include "game/shop/PurchaseNotice.h"
#include "game/shop/RisingBuyEffect.h"
#include "game/shop/ShopBuyButton.h"
#include "game/shop/ShopTimer.h"
#include "game/shop/StoreProductShop.h"
#include "game/world/ObjectPoolingManager.h"

namespace dw::scenes {
namespace {

using Type = BuyEffectManager::Type;
using Panel = FlyingBuyEffect::Panel;
using InApp = GameTag::InApp;
using TextRef = engine::Ref<engine::Text>;

constexpr int kLobbyOrder = 3;
constexpr int kPanelOrder = 30;
// Over the panel, which is drawn through the lobby camera.
constexpr int kEffectOrder = 60;
constexpr engine::Vec2 kShopButtonAt{1242.0f * 5 / 8, 140};
constexpr engine::Vec2 kShopButtonSize{230, 200};
// Between the lobby's title and its bottom bar, which are drawn over the
// panel (it is drawn through the lobby camera): the header (title,
// currency labels, sale badge, tabs) over the tab contents.
constexpr engine::Vec2 kWindowSize{1160, 1690};
constexpr float kWindowY = -32;
constexpr float kTitleY = 785;
// One row of icons, each with its label beside it, and the sale row under
// it.
constexpr float kIconsY = 700;
constexpr float kSaleY = 560;
constexpr float kTabsY = 430;
constexpr engine::Vec2 kTabSize{350, 100};
constexpr engine::Vec2 kViewAt{0, -237};
constexpr engine::Vec2 kViewSize{1100, 1200};
// Product cards, two to a row, by row from the top of a tab's content; the
// gap under the first row leaves the lobby's pyramid prompt, drawn over the
// panel, between the cards.
constexpr engine::Vec2 kCardSize{530, 270};
constexpr float kCardColumn = 275;
constexpr std::array<float, 4> kCardRowY = {463, 132, -168, -465};
constexpr engine::Vec2 kBuyButtonAt{70, -80};
constexpr engine::Vec2 kBuyButtonSize{300, 95};
constexpr engine::Vec2 kSaleTagAt{-170, -80};
constexpr int kPriceFont = 42;
// The free claims' label while counting down and with claims left.
constexpr int kCountdownFont = 34;
constexpr int kClaimsFont = 42;
constexpr int kIconsPerGroup = 5;
constexpr int kSlotsBound = 8;

// The currency labels in the order of the count-ups: gold, diamonds, then
// the five jewels.
constexpr std::array<const char*, 7> kCurrencies = {"Gold",     "Diamond",  "Ruby", "Emerald",
                                                    "Sapphire", "Amethyst", "Opal"};
// Pressed, released.
const std::array<std::string, 2> kBuySprites = {"BuyButtonPressed", "BuyButton"};

template <class T>
engine::Ref<T> RefOf(T& c) {
    return c.RefTo(&c);
}

engine::Ref<engine::Transform> TransformOf(engine::GameObject& object) {
    return engine::Ref<engine::Transform>(
        std::shared_ptr<engine::Transform>(object.shared_from_this(), &object.transform()));
}

// The sprite of a panel's currency.
const char* SpriteOf(Panel panel) {
    return kCurrencies[static_cast<std::size_t>(panel)];
}

// An effect template: flying icon groups toward `targets`, or (with a
// picture sprite and no targets) a rising picture.
engine::Template FlyingEffect(Type type, std::vector<Panel> targets, bool noAdsPicture = false) {
    return {.name = std::string(BuyEffectManager::NameOf(type)) + "Effect",
            .active = false,
            .build = [targets, noAdsPicture](engine::GameObject& root) {
                engine::Runtime& rt = root.runtime();
                BuyEffect* effect = nullptr;
                NoAdsPackBuyEffect* noAds = nullptr;
                if (noAdsPicture) {
                    noAds = &root.AddComponent<NoAdsPackBuyEffect>();
                    noAds->targets = targets;
                    effect = noAds;
                } else {
                    auto& flying = root.AddComponent<FlyingBuyEffect>();
                    flying.targets = targets;
                    effect = &flying;
                }
                for (std::size_t g = 0; g < targets.size(); ++g) {
                    engine::GameObject& group =
                        rt.CreateObject("Icons" + std::to_string(g), &root.transform());
                    for (int i = 0; i < kIconsPerGroup; ++i) {
                        engine::GameObject& icon = rt.CreateObject(
                            std::string(SpriteOf(targets[g])) + "Icon", &group.transform());
                        auto& sr = icon.AddComponent<engine::SpriteRenderer>();
                        sr.SetSprite(SpriteOf(targets[g]));
                        sr.sortingOrder = kEffectOrder;
                    }
                    effect->imageTrs.push_back(TransformOf(group));
                }
                if (noAds != nullptr) {
                    engine::GameObject& picture =
                        rt.CreateObject("NoAdsPicture", &root.transform());
                    picture.transform().SetLocalScale({2.5f, 2.5f, 1});
                    auto& sr = picture.AddComponent<engine::SpriteRenderer>();
                    sr.SetSprite("NoAdsPicture");
                    sr.sortingOrder = kEffectOrder;
                    noAds->noAdsImageTr = TransformOf(picture);
                }
            }};
}

engine::Template RisingEffect(Type type, const char* sprite) {
    return {.name = std::string(BuyEffectManager::NameOf(type)) + "Effect",
            .active = false,
            .build = [sprite](engine::GameObject& root) {
                engine::GameObject& picture =
                    root.runtime().CreateObject("RisingPicture", &root.transform());
                picture.transform().SetLocalScale({2.5f, 2.5f, 1});
                auto& sr = picture.AddComponent<engine::SpriteRenderer>();
                sr.SetSprite(sprite);
                sr.sortingOrder = kEffectOrder;
                root.AddComponent<RisingBuyEffect>().pictureTr = TransformOf(picture);
            }};
}

std::array<engine::Template, BuyEffectManager::kTypes> EffectTemplates() {
    return {
        FlyingEffect(Type::StarterPack, {Panel::Diamond, Panel::Ruby, Panel::Emerald}),
        FlyingEffect(Type::NoAdsPack, {Panel::Diamond, Panel::Gold}, true),
        RisingEffect(Type::RelicBox, "RelicBox"),
        RisingEffect(Type::GoldKey, "GoldKey"),
        RisingEffect(Type::GoldKeyBundle, "GoldKey"),
        FlyingEffect(Type::JewerlyPack1, {Panel::Ruby, Panel::Emerald, Panel::Sapphire}),
        FlyingEffect(Type::JewerlyPack2, {Panel::Sapphire, Panel::Amethyst, Panel::Opal}),
        FlyingEffect(Type::RubyBundle, {Panel::Ruby}),
        FlyingEffect(Type::EmeraldBundle, {Panel::Emerald}),
        FlyingEffect(Type::SapphireBundle, {Panel::Sapphire}),
        FlyingEffect(Type::AmethystBundle, {Panel::Amethyst}),
        FlyingEffect(Type::OpalBundle, {Panel::Opal}),
        FlyingEffect(Type::Diamond1, {Panel::Diamond}),
        FlyingEffect(Type::Diamond2, {Panel::Diamond}),
        FlyingEffect(Type::Diamond3, {Panel::Diamond}),
        FlyingEffect(Type::Diamond4, {Panel::Diamond}),
        FlyingEffect(Type::Diamond5, {Panel::Diamond}),
        FlyingEffect(Type::Gold, {Panel::Gold}),
        FlyingEffect(Type::GoldBundle, {Panel::Gold}),
        FlyingEffect(Type::GoldBox, {Panel::Gold}),
    };
}

struct Products {
    std::array<StoreProductShop*, StoreCatalogue::kStoreProducts> store{};
    std::vector<DiamondPricedShop*> diamond;
    Diamond1Shop* freeDiamonds = nullptr;
    JewerlyBoxShop* jewerlyBox = nullptr;

    StoreProductShop& Of(InApp value) const { return *store[static_cast<std::size_t>(value)]; }
    // The diamond-priced item of that class name.
    DiamondPricedShop& Item(std::string_view className) const {
        for (DiamondPricedShop* shop : diamond) {
            if (shop->row().className == className) {
                return *shop;
            }
        }
        return *diamond.front();
    }
};

Products AddProducts(engine::Runtime& rt) {
    engine::GameObject& root = rt.CreateObject("CashShopProducts");
    Products products;
    for (const auto& row : StoreCatalogue::StoreRows()) {
        auto& shop = rt.CreateObject(std::string(row.className), &root.transform())
                         .AddComponent<StoreProductShop>();
        shop.product = row.value;
        products.store[static_cast<std::size_t>(row.value)] = &shop;
    }
    for (int v = 2; v < StoreCatalogue::kRegularProducts; ++v) {
        const auto value = static_cast<InApp>(v);
        products.store[static_cast<std::size_t>(v)]->saleTwin =
            RefOf(products.Of(StoreCatalogue::SaleTwinOf(value)));
    }
    const auto rows = StoreCatalogue::DiamondRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto& shop = rt.CreateObject(std::string(rows[i].className), &root.transform())
                         .AddComponent<DiamondPricedShop>();
        shop.item = static_cast<int>(i);
        products.diamond.push_back(&shop);
    }
    products.freeDiamonds =
        &rt.CreateObject("Diamond1Shop", &root.transform()).AddComponent<Diamond1Shop>();
    products.jewerlyBox =
        &rt.CreateObject("JewerlyBoxShop", &root.transform()).AddComponent<JewerlyBoxShop>();
    return products;
}

// The service with the store's item list, each item's callback preset to
// its product's grant, so a purchase the store delivers again at start is
// granted by its own product.
void AddIapManager(engine::Runtime& rt, const Products& products) {
    auto& iap = rt.CreateObject("IapManager").AddComponent<IapManager>();
    const std::vector<StoreItem> items = StoreItems();
    for (std::size_t i = 0; i < items.size(); ++i) {
        IapManager::IapItem item;
        item.id = items[i].id;
        item.productType = items[i].type;
        StoreProductShop* shop = products.store[i];
        item.onPurchaseProcessComplete.AddListener([ref = RefOf(*shop)](bool isResult) {
            if (StoreProductShop* product = ref.Get()) {
                product->GiveReward(isResult);
            }
        });
        item.callbackOwner = RefOf(*shop);
        item.hasOwner = true;
        iap.android.push_back(std::move(item));
    }
}

// The managers of the frame and the three tabs, on one object that stays
// active so their routines run whether the panel is open or not.
struct Managers {
    CashShopManager* frame;
    CashShopUIManager* frameUi;
    PackShopManager* pack;
    PackShopUIManager* packUi;
    JewerlyShopManager* jewels;
    JewerlyShopUIManager* jewelsUi;
    MoneyShopManager* money;
    MoneyShopUIManager* moneyUi;
};

Managers AddTabManagers(engine::GameObject& object, const Products& products) {
    Managers m{};
    m.frameUi = &object.AddComponent<CashShopUIManager>();
    m.frame = &object.AddComponent<CashShopManager>();
    m.packUi = &object.AddComponent<PackShopUIManager>();
    m.pack = &object.AddComponent<PackShopManager>();
    m.jewelsUi = &object.AddComponent<JewerlyShopUIManager>();
    m.jewels = &object.AddComponent<JewerlyShopManager>();
    m.moneyUi = &object.AddComponent<MoneyShopUIManager>();
    m.money = &object.AddComponent<MoneyShopManager>();

    m.pack->shops = {RefOf<Shop>(products.Of(InApp::StarterPack)),
                     RefOf<Shop>(products.Of(InApp::NoAdsPack)),
                     RefOf<Shop>(*products.jewerlyBox),
                     RefOf<Shop>(products.Item("RelicBoxShop")),
                     RefOf<Shop>(products.Item("GoldKey1Shop")),
                     RefOf<Shop>(products.Item("GoldKey2Shop"))};
    constexpr std::array<InApp, JewerlyShopManager::kSlots> jewels = {
        InApp::GemPack1,    InApp::GemPack2,    InApp::RubyBag, InApp::EmeraldBag,
        InApp::SapphireBag, InApp::AmethystBag, InApp::OpalBag};
    for (std::size_t i = 0; i < jewels.size(); ++i) {
        m.jewels->shops[i] = RefOf<Shop>(products.Of(jewels[i]));
        m.jewels->saleShops[i] = RefOf<Shop>(products.Of(StoreCatalogue::SaleTwinOf(jewels[i])));
    }
    m.money->shops[0] = RefOf<Shop>(*products.freeDiamonds);
    constexpr std::array<InApp, MoneyShopManager::kSaleSlots> packs = {
        InApp::Diamond2, InApp::Diamond3, InApp::Diamond4, InApp::Diamond5};
    for (std::size_t i = 0; i < packs.size(); ++i) {
        m.money->shops[i + 1] = RefOf<Shop>(products.Of(packs[i]));
        m.money->saleShops[i] = RefOf<Shop>(products.Of(StoreCatalogue::SaleTwinOf(packs[i])));
    }
    m.money->shops[5] = RefOf<Shop>(products.Item("Gold1Shop"));
    m.money->shops[6] = RefOf<Shop>(products.Item("Gold2Shop"));
    m.money->shops[7] = RefOf<Shop>(products.Item("Gold3Shop"));

    m.packUi->buttonSprites = kBuySprites;
    m.jewelsUi->buttonSprites = kBuySprites;
    m.moneyUi->buttonSprites = kBuySprites;
    m.packUi->countdownFontSize = kCountdownFont;
    m.packUi->claimsFontSize = kClaimsFont;
    m.moneyUi->countdownFontSize = kCountdownFont;
    m.moneyUi->claimsFontSize = kClaimsFont;
    return m;
}

// One product's card on a tab: its caption, its buy button with the price
// label on it, and the slots for its goods.
struct Card {
    engine::Transform* root;
    engine::Image* buyButton;
    engine::Button* button;
    engine::RectTransform* priceRt;
    engine::Text* price;
};

template <class Button>
Card AddCard(engine::Runtime& rt, engine::Transform& content, int place, const std::string& name,
             const std::string& captionKey, engine::Component& tab, const std::string& buy,
             float priceY = 0) {
    const engine::Vec2 at{place % 2 == 0 ? -kCardColumn : kCardColumn,
                          kCardRowY[static_cast<std::size_t>(place / 2) % kCardRowY.size()]};
    engine::Image& card = AddCentredPicture(rt, name + "Card", content, at, kCardSize, "ShopCard");
    card.raycastTarget = false;
    engine::Text& caption = AddLabel(rt, name + "Caption", card.transform(), {0.5f, 0.5f}, {0, 105},
                                     {510, 60}, Captions::Of(rt, captionKey), 38);
    caption.outlineWidth = 2;
    engine::Image& image = AddCentredPicture(rt, "Buy" + name, card.transform(), kBuyButtonAt,
                                             kBuyButtonSize, "BuyButton");
    auto& button = image.gameObject().AddComponent<engine::Button>();
    button.onClick.AddBinding(tab, buy);
    image.gameObject().AddComponent<Button>();
    engine::Text& price = AddLabel(rt, name + "PriceText", image.transform(), {0.5f, 0.5f},
                                   {0, priceY}, kBuyButtonSize, "", kPriceFont);
    price.SetColor(engine::Color::black());
    return {&card.transform(), &image, &button,
            price.gameObject().GetComponent<engine::RectTransform>(), &price};
}

// A picture of the goods with its amount beside it.
engine::Text& AddGoods(engine::Runtime& rt, engine::Transform& card, const std::string& name,
                       const std::string& sprite, engine::Vec2 at, bool large) {
    const float icon = large ? 110 : 56;
    engine::Image& picture = AddCentredPicture(
        rt, name + "Icon", card, {at.x - (large ? 150 : 55), at.y}, {icon, icon}, sprite);
    picture.raycastTarget = false;
    engine::Text& amount =
        AddLabel(rt, name + "Text", card, {0.5f, 0.5f}, {at.x + (large ? 40 : 25), at.y},
                 {large ? 260.0f : 120.0f, 70}, "", large ? 52 : 38);
    amount.outlineWidth = 2;
    return amount;
}

// A price under a line: the regular price inside the sale window, or the
// starter pack's former price.
engine::Text& AddCrossedPrice(engine::Runtime& rt, engine::Transform& card, const std::string& name,
                              engine::GameObject** holder = nullptr) {
    engine::Image& tag = AddCentredPicture(rt, name, card, kSaleTagAt, {170, 70}, "SaleBadge");
    tag.raycastTarget = false;
    engine::Text& label =
        AddLabel(rt, name + "Text", tag.transform(), {0.5f, 0.5f}, {0, 0}, {170, 70}, "", 34);
    engine::Image& line =
        AddCentredPicture(rt, name + "Line", tag.transform(), {0, 0}, {150, 6}, "Bar");
    line.raycastTarget = false;
    if (holder != nullptr) {
        *holder = &tag.gameObject();
    }
    return label;
}

// A diamond beside a price on a buy button, for the items paid in
// diamonds.
void AddDiamondMark(engine::Runtime& rt, Card& card) {
    engine::Image& mark = AddCentredPicture(rt, "DiamondMark", card.buyButton->transform(),
                                            {-100, 0}, {50, 50}, "Diamond");
    mark.raycastTarget = false;
}

std::string SlotMethod(std::string_view tab, int slot) {
    return std::string(tab) + "::Buy(" + std::to_string(slot) + ")";
}

// A tab's content: a masked scroll view over a rectangle of its height.
engine::Transform& AddTabView(engine::Runtime& rt, engine::Transform& window,
                              const std::string& name, engine::Ref<engine::GameObject>& shown) {
    engine::RectTransform& view = AddRect(rt, name, window, {0.5f, 0.5f}, kViewAt, kViewSize);
    view.gameObject().AddComponent<engine::RectMask>();
    auto& scroll = view.gameObject().AddComponent<engine::ScrollView>();
    engine::RectTransform& content =
        AddRect(rt, name + "Content", view.transform(), {0.5f, 0.5f}, {0, 0}, kViewSize);
    scroll.content = RefOf(content);
    shown = view.gameObject().ref();
    return content.transform();
}

void AddPackTab(engine::Runtime& rt, engine::Transform& content, const Managers& m) {
    PackShopUIManager& ui = *m.packUi;
    PackShopManager& tab = *m.pack;
    const float y = PackShopUIManager::kReleasedPriceY;
    const auto slot = [](PackShopManager::Type t) { return static_cast<int>(t); };
    const auto method = [&](PackShopManager::Type t) {
        return SlotMethod("PackShopManager", slot(t));
    };
    std::array<Card, PackShopManager::kSlots> cards{};

    cards[0] = AddCard<StarterPackBuyButton>(rt, content, 0, "StarterPack", "StarterPack", tab,
                                             method(PackShopManager::Type::StarterPack), y);
    ui.starterPack_diamondRewardText =
        RefOf(AddGoods(rt, *cards[0].root, "StarterPackDiamond", "Diamond", {-160, 35}, false));
    ui.starterPack_rubyRewardText =
        RefOf(AddGoods(rt, *cards[0].root, "StarterPackRuby", "Ruby", {0, 35}, false));
    ui.starterPack_emeraldRewardText =
        RefOf(AddGoods(rt, *cards[0].root, "StarterPackEmerald", "Emerald", {160, 35}, false));
    ui.starterPack_originPriceText =
        RefOf(AddCrossedPrice(rt, *cards[0].root, "StarterPackOriginPrice"));
    ui.starterPack_priceText = RefOf(*cards[0].price);
    ui.starterPackBuyButton = RefOf(*cards[0].button);

    cards[1] = AddCard<NoAdsPackBuyButton>(rt, content, 1, "NoAdsPack", "NoAdsPack", tab,
                                           method(PackShopManager::Type::NoAdsPack), y);
    ui.noAdsPack_diamondRewardText =
        RefOf(AddGoods(rt, *cards[1].root, "NoAdsPackDiamond", "Diamond", {-80, 35}, false));
    ui.noAdsPack_GoldRewardText =
        RefOf(AddGoods(rt, *cards[1].root, "NoAdsPackGold", "Gold", {110, 35}, false));
    ui.noAdsPack_priceText = RefOf(*cards[1].price);
    ui.noAdsPackBuyButton = RefOf(*cards[1].button);
    engine::Image& noAds = AddCentredPicture(rt, "NoAdsPackIcon", *cards[1].root, kSaleTagAt,
                                             {150, 80}, "NoAdsPicture");
    noAds.raycastTarget = false;

    cards[2] = AddCard<JewerlyBoxBuyButton>(rt, content, 2, "JewerlyBoxShop", "JewerlyBoxShop", tab,
                                            method(PackShopManager::Type::JwerlyBox), y);
    engine::Image& box =
        AddCentredPicture(rt, "JewerlyBoxIcon", *cards[2].root, {-120, 25}, {120, 120}, "JewelBox");
    box.raycastTarget = false;
    ui.jewerlyBoxCountText = RefOf(*cards[2].price);

    cards[3] = AddCard<RelicBoxBuyButton>(rt, content, 3, "RelicBoxShop", "RelicBoxShop", tab,
                                          method(PackShopManager::Type::RelicBox), y);
    engine::Image& relic =
        AddCentredPicture(rt, "RelicBoxIcon", *cards[3].root, {-120, 25}, {120, 120}, "RelicBox");
    relic.raycastTarget = false;
    ui.relicBoxPriceText = RefOf(*cards[3].price);

    cards[4] = AddCard<GoldKeyBuyButton>(rt, content, 4, "GoldKey1Shop", "GoldKey1Shop", tab,
                                         method(PackShopManager::Type::GoldKey), y);
    ui.goldKeyRewardText =
        RefOf(AddGoods(rt, *cards[4].root, "GoldKeyReward", "GoldKey", {40, 25}, true));
    ui.goldKeyPriceText = RefOf(*cards[4].price);

    cards[5] = AddCard<GoldKeyBundleBuyButton>(rt, content, 5, "GoldKey2Shop", "GoldKey2Shop", tab,
                                               method(PackShopManager::Type::GoldKeyBundle), y);
    ui.goldKeyBundleRewardText =
        RefOf(AddGoods(rt, *cards[5].root, "GoldKeyBundleReward", "GoldKey", {40, 25}, true));
    ui.goldKeyBundlePriceText = RefOf(*cards[5].price);

    for (int i : {3, 4, 5}) {
        AddDiamondMark(rt, cards[static_cast<std::size_t>(i)]);
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
        ui.buyButtons[i] = RefOf(*cards[i].buyButton);
        ui.priceTextRt[i] = RefOf(*cards[i].priceRt);
    }
}

void AddJewelTab(engine::Runtime& rt, engine::Transform& content, const Managers& m) {
    JewerlyShopUIManager& ui = *m.jewelsUi;
    JewerlyShopManager& tab = *m.jewels;
    std::array<Card, JewerlyShopManager::kSlots> cards{};
    std::array<engine::GameObject*, JewerlyShopManager::kSlots> tags{};
    const auto method = [](int slot) { return SlotMethod("JewerlyShopManager", slot); };

    cards[0] =
        AddCard<JewerlyPack1BuyButton>(rt, content, 0, "GemPack1", "GemPack1", tab, method(0));
    ui.jewerlyPack1_rubyRewardText =
        RefOf(AddGoods(rt, *cards[0].root, "GemPack1Ruby", "Ruby", {-160, 35}, false));
    ui.jewerlyPack1_emeraldRewardText =
        RefOf(AddGoods(rt, *cards[0].root, "GemPack1Emerald", "Emerald", {0, 35}, false));
    ui.jewerlyPack1_sapphireRewardText =
        RefOf(AddGoods(rt, *cards[0].root, "GemPack1Sapphire", "Sapphire", {160, 35}, false));
    ui.jewerlyPack1_priceText = RefOf(*cards[0].price);
    ui.jewerlyPack1_salePriceText =
        RefOf(AddCrossedPrice(rt, *cards[0].root, "GemPack1SalePrice", &tags[0]));

    cards[1] =
        AddCard<JewerlyPack2BuyButton>(rt, content, 1, "GemPack2", "GemPack2", tab, method(1));
    ui.jewerlyPack2_sapphireRewardText =
        RefOf(AddGoods(rt, *cards[1].root, "GemPack2Sapphire", "Sapphire", {-160, 35}, false));
    ui.jewerlyPack2_amethystRewardText =
        RefOf(AddGoods(rt, *cards[1].root, "GemPack2Amethyst", "Amethyst", {0, 35}, false));
    ui.jewerlyPack2_opalRewardText =
        RefOf(AddGoods(rt, *cards[1].root, "GemPack2Opal", "Opal", {160, 35}, false));
    ui.jewerlyPack2_priceText = RefOf(*cards[1].price);
    ui.jewerlyPack2_salePriceText =
        RefOf(AddCrossedPrice(rt, *cards[1].root, "GemPack2SalePrice", &tags[1]));

    struct Bag {
        InApp product;
        const char* jewel;
        TextRef* reward;
        TextRef* price;
        TextRef* sale;
    };
    const std::array<Bag, 5> bags = {{
        {InApp::RubyBag, "Ruby", &ui.rubyBundle_rewardText, &ui.rubyBundle_priceText,
         &ui.rubyBundle_salePriceText},
        {InApp::EmeraldBag, "Emerald", &ui.emeraldBundle_rewardText, &ui.emeraldBundle_priceText,
         &ui.emeraldBundle_salePriceText},
        {InApp::SapphireBag, "Sapphire", &ui.sapphireBundle_rewardText,
         &ui.sapphireBundle_priceText, &ui.sapphireBundle_salePriceText},
        {InApp::AmethystBag, "Amethyst", &ui.amethystBundle_rewardText,
         &ui.amethystBundle_priceText, &ui.amethystBundle_salePriceText},
        {InApp::OpalBag, "Opal", &ui.opalBundle_rewardText, &ui.opalBundle_priceText,
         &ui.opalBundle_salePriceText},
    }};
    using AddBagCard = Card (*)(engine::Runtime&, engine::Transform&, int, const std::string&,
                                const std::string&, engine::Component&, const std::string&, float);
    constexpr std::array<AddBagCard, 5> adders = {
        &AddCard<RubyBundleBuyButton>, &AddCard<EmeraldBundleBuyButton>,
        &AddCard<SapphireBundleBuyButton>, &AddCard<AmethystBundleBuyButton>,
        &AddCard<OpalBundleBuyButton>};
    for (std::size_t b = 0; b < bags.size(); ++b) {
        const std::size_t s = b + 2;
        const std::string name(GameTag::Name(bags[b].product));
        cards[s] = adders[b](rt, content, static_cast<int>(s), name, name, tab,
                             method(static_cast<int>(s)), 0);
        *bags[b].reward =
            RefOf(AddGoods(rt, *cards[s].root, name + "Reward", bags[b].jewel, {40, 25}, true));
        *bags[b].price = RefOf(*cards[s].price);
        *bags[b].sale = RefOf(AddCrossedPrice(rt, *cards[s].root, name + "SalePrice", &tags[s]));
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
        ui.buyButtons[i] = RefOf(*cards[i].buyButton);
        ui.priceTextRt[i] = RefOf(*cards[i].priceRt);
        ui.salePrice[i] = tags[i]->ref();
        tags[i]->SetActive(false);
    }
}

void AddMoneyTab(engine::Runtime& rt, engine::Transform& content, const Managers& m) {
    MoneyShopUIManager& ui = *m.moneyUi;
    MoneyShopManager& tab = *m.money;
    std::array<Card, MoneyShopManager::kSlots> cards{};
    const auto method = [](int slot) { return SlotMethod("MoneyShopManager", slot); };

    cards[0] =
        AddCard<Diamond1BuyButton>(rt, content, 0, "Diamond1Shop", "Diamond1Shop", tab, method(0));
    ui.diamond1_rewardText =
        RefOf(AddGoods(rt, *cards[0].root, "Diamond1Reward", "Diamond", {40, 25}, true));
    ui.diamond1_PriceText = RefOf(*cards[0].price);

    struct Pack {
        InApp product;
        TextRef* reward;
        TextRef* price;
        TextRef* sale;
    };
    const std::array<Pack, 4> packs = {{
        {InApp::Diamond2, &ui.diamond2_rewardText, &ui.diamond2_PriceText,
         &ui.diamond2_salePriceText},
        {InApp::Diamond3, &ui.diamond3_rewardText, &ui.diamond3_PriceText,
         &ui.diamond3_salePriceText},
        {InApp::Diamond4, &ui.diamond4_rewardText, &ui.diamond4_PriceText,
         &ui.diamond4_salePriceText},
        {InApp::Diamond5, &ui.diamond5_rewardText, &ui.diamond5_PriceText,
         &ui.diamond5_salePriceText},
    }};
    using AddProductCard =
        Card (*)(engine::Runtime&, engine::Transform&, int, const std::string&, const std::string&,
                 engine::Component&, const std::string&, float);
    constexpr std::array<AddProductCard, 4> packAdders = {
        &AddCard<Diamond2BuyButton>, &AddCard<Diamond3BuyButton>, &AddCard<Diamond4BuyButton>,
        &AddCard<Diamond5BuyButton>};
    for (std::size_t p = 0; p < packs.size(); ++p) {
        const std::size_t s = p + 1;
        const std::string name(GameTag::Name(packs[p].product));
        cards[s] = packAdders[p](rt, content, static_cast<int>(s), name, name, tab,
                                 method(static_cast<int>(s)), 0);
        *packs[p].reward =
            RefOf(AddGoods(rt, *cards[s].root, name + "Reward", "Diamond", {40, 25}, true));
        *packs[p].price = RefOf(*cards[s].price);
        engine::GameObject* tag = nullptr;
        *packs[p].sale = RefOf(AddCrossedPrice(rt, *cards[s].root, name + "SalePrice", &tag));
        ui.salePrice[p] = tag->ref();
        tag->SetActive(false);
    }

    struct Bundle {
        const char* className;
        TextRef* reward;
        TextRef* price;
    };
    const std::array<Bundle, 3> golds = {{
        {"Gold1Shop", &ui.gold1_rewardText, &ui.gold1_PriceText},
        {"Gold2Shop", &ui.gold2_rewardText, &ui.gold2_PriceText},
        {"Gold3Shop", &ui.gold3_rewardText, &ui.gold3_PriceText},
    }};
    constexpr std::array<AddProductCard, 3> goldAdders = {
        &AddCard<Gold1BuyButton>, &AddCard<Gold2BuyButton>, &AddCard<Gold3BuyButton>};
    for (std::size_t g = 0; g < golds.size(); ++g) {
        const std::size_t s = g + 5;
        const std::string name = golds[g].className;
        cards[s] = goldAdders[g](rt, content, static_cast<int>(s), name, name, tab,
                                 method(static_cast<int>(s)), 0);
        *golds[g].reward =
            RefOf(AddGoods(rt, *cards[s].root, name + "Reward", "Gold", {40, 25}, true));
        *golds[g].price = RefOf(*cards[s].price);
        AddDiamondMark(rt, cards[s]);
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
        ui.buyButtons[i] = RefOf(*cards[i].buyButton);
        ui.priceTextRt[i] = RefOf(*cards[i].priceRt);
    }
}

// The header over the tabs: title, the seven currency labels (each under
// its icon, the target of the flying goods), the sale badge and countdown.
void AddHeader(engine::Runtime& rt, engine::Transform& window, BuyEffectManager& effects,
               BuyEffectUIManager& labels, CashShopUIManager& ui, CashShopSaleTimer& sale) {
    engine::Text& title = AddLabel(rt, "CashShopTitle", window, {0.5f, 0.5f}, {0, kTitleY},
                                   {700, 100}, Captions::Of(rt, "Shop"), 64);
    title.outlineWidth = 3;
    std::array<engine::Ref<engine::Transform>*, 7> targets = {
        &effects.goldPanelTr,    &effects.diamondPanelTr,  &effects.rubyPanelTr,
        &effects.emeraldPanelTr, &effects.sapphirePanelTr, &effects.amethystPanelTr,
        &effects.opalPanelTr};
    for (std::size_t i = 0; i < kCurrencies.size(); ++i) {
        const float x = -480 + 160 * static_cast<float>(i);
        engine::Image& icon =
            AddCentredPicture(rt, std::string("Shop") + kCurrencies[i] + "Icon", window,
                              {x - 40, kIconsY}, {64, 64}, kCurrencies[i]);
        *targets[i] = TransformOf(icon.gameObject());
        engine::Text& label = AddLabel(rt, std::string("Shop") + kCurrencies[i] + "Text", window,
                                       {0.5f, 0.5f}, {x + 35, kIconsY}, {100, 60}, "0", 34);
        label.outlineWidth = 2;
        // The purchase effects and the panel's opening count the same
        // labels.
        if (i < 2) {
            labels.moneyTexts[i] = RefOf(label);
            ui.moneyTexts[i] = RefOf(label);
        } else {
            labels.jewerlyTexts[i - 2] = RefOf(label);
            ui.jewerlyTexts[i - 2] = RefOf(label);
        }
    }

    engine::Image& badge =
        AddCentredPicture(rt, "SaleButton", window, {-380, kSaleY}, {240, 80}, "SaleBadge");
    AddLabel(rt, "SaleButtonLabel", badge.transform(), {0.5f, 0.5f}, {0, 0}, {240, 80},
             Captions::Of(rt, "Sale"), 44);
    badge.gameObject().SetActive(false);
    sale.saleButton = badge.gameObject().ref();
    engine::Text& remain =
        AddLabel(rt, "SaleRemainTime", window, {0.5f, 0.5f}, {-20, kSaleY}, {420, 80}, "", 44);
    sale.remainTimeText = RefOf(remain);
}

// The three tab buttons; the selected one shows the light look.
void AddTabButtons(engine::Runtime& rt, engine::Transform& window, CashShopManager& frame,
                   CashShopUIManager& ui) {
    struct TabLook {
        const char* name;
        const char* caption;
        const char* method;
        engine::Ref<engine::Image>* image;
        std::array<std::string, 2>* sprites;
    };
    const std::array<TabLook, 3> tabs = {{
        {"PackTab", "PackTab", "CashShopManager::ClickPackTab", &ui.packTabImage,
         &ui.packTabSprites},
        {"JewerlyTab", "JewerlyTab", "CashShopManager::ClickJewerlyTab", &ui.jewerlyTabImage,
         &ui.jewerlyTabSprites},
        {"MoneyTab", "MoneyTab", "CashShopManager::ClickMoneyTab", &ui.moneyTabImage,
         &ui.moneyTabSprites},
    }};
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        engine::Button& button =
            AddPictureButton(rt, tabs[i].name, window, {-370 + 370 * static_cast<float>(i), kTabsY},
                             kTabSize, "Tab", Captions::Of(rt, tabs[i].caption), 46);
        button.onClick.AddBinding(frame, tabs[i].method);
        *tabs[i].image = RefOf(*button.gameObject().GetComponent<engine::Image>());
        *tabs[i].sprites = {"TabSelected", "Tab"};
    }
}

// Binds "Class::Buy(0)" to "Class::Buy(count - 1)" to the tab's Buy.
template <class T>
void BindSlots(engine::Bindings& bindings, std::string_view className, int count) {
    for (int slot = 0; slot < count; ++slot) {
        bindings.Register(SlotMethod(className, slot), [slot](engine::Component& c) {
            auto* tab = dynamic_cast<T*>(&c);
            if (tab != nullptr) {
                tab->Buy(slot);
            }
            return tab != nullptr;
        });
    }
}

}  // namespace

void InstallCashShopBindings(engine::Runtime& runtime) {
    engine::Bindings& bindings = runtime.bindings();
    if (bindings.Has("StoreProductShop::Buy")) {
        return;
    }
    bindings.Bind("StoreProductShop::Buy", &StoreProductShop::Buy);
    bindings.Bind("DiamondPricedShop::Buy", &DiamondPricedShop::Buy);
    using M = CashShopManager;
    bindings.Bind("CashShopManager::OpenCashShopPanel", &M::OpenCashShopPanel);
    bindings.Bind("CashShopManager::CloseCashShopPanel", &M::CloseCashShopPanel);
    bindings.Bind("CashShopManager::ClickPackTab", &M::ClickPackTab);
    bindings.Bind("CashShopManager::ClickJewerlyTab", &M::ClickJewerlyTab);
    bindings.Bind("CashShopManager::ClickMoneyTab", &M::ClickMoneyTab);
    BindFlagMethod(bindings, "CashShopManager::ChangeQuitButton", &M::ChangeQuitButton);
    BindSlots<PackShopManager>(bindings, "PackShopManager", PackShopManager::kSlots);
    BindSlots<JewerlyShopManager>(bindings, "JewerlyShopManager", JewerlyShopManager::kSlots);
    BindSlots<MoneyShopManager>(bindings, "MoneyShopManager", MoneyShopManager::kSlots);
    static_assert(MoneyShopManager::kSlots <= kSlotsBound);
}

void AddLobbyCashShopPanel(engine::Runtime& rt) {
    InstallCashShopBindings(rt);
    // The pools come before the effect manager, which fills them.
    if (rt.FindObjectOfType<ObjectPoolingManager>(true) == nullptr) {
        rt.CreateObject("ObjectPoolingManager").AddComponent<ObjectPoolingManager>();
    }
    // The free claims' rewarded videos.
    EnsureAdFacade(rt);
    const Products products = AddProducts(rt);
    AddIapManager(rt, products);

    engine::GameObject& managers = rt.CreateObject("CashShopManagers");
    // The tabs come before the sale timer, whose first tick fills them.
    const Managers m = AddTabManagers(managers, products);
    auto& sale = managers.AddComponent<CashShopSaleTimer>();
    auto& labels = managers.AddComponent<BuyEffectUIManager>();
    auto& notice = managers.AddComponent<PurchaseNotice>();
    auto& effects = managers.AddComponent<BuyEffectManager>();
    effects.effectPrefabs = EffectTemplates();

    // Drawn through the lobby camera, so the effects' icons, which live in
    // the world, can fly over it to the labels.
    const ShadedWindow popUp = AddShadedWindow(
        rt, {"CashShopCanvas", "CashShopPanel", "CashShopWindow"}, kPanelOrder, kWindowSize);
    engine::Transform* canvasRoot = popUp.shade->transform().parent();
    if (auto* canvas =
            canvasRoot ? canvasRoot->gameObject().GetComponent<engine::Canvas>() : nullptr) {
        if (auto* camera = rt.FindObjectOfType<engine::Camera>(true)) {
            canvas->renderMode = engine::CanvasRenderMode::ScreenSpaceCamera;
            canvas->worldCamera = RefOf(*camera);
        }
    }
    popUp.window->rectTransform().SetAnchoredPosition({0, kWindowY});
    engine::Transform& window = popUp.window->transform();
    m.frame->popUpPanelEffect = RefOf(AddPopUpEffect(popUp));
    m.frameUi->cashShopPanel = popUp.shade->gameObject().ref();

    AddHeader(rt, window, effects, labels, *m.frameUi, sale);
    AddTabButtons(rt, window, *m.frame, *m.frameUi);
    AddPackTab(rt, AddTabView(rt, window, "PackScrollView", m.frameUi->packScrollView), m);
    AddJewelTab(rt, AddTabView(rt, window, "JewerlyScrollView", m.frameUi->jewerlyScrollView), m);
    AddMoneyTab(rt, AddTabView(rt, window, "MoneyScrollView", m.frameUi->moneyScrollView), m);

    engine::Text& line =
        AddLabel(rt, "PurchaseNotice", window, {0.5f, 0.5f}, {0, -800}, {1000, 80}, "", 40);
    line.outlineWidth = 2;
    line.gameObject().SetActive(false);
    notice.text = RefOf(line);
    notice.notReadyText = Captions::Of(rt, "StoreNotReady");
    notice.notOfferedText = Captions::Of(rt, "StoreNotOffered");

    engine::Button& close = AddPictureButton(rt, "CashShopCloseButton", window, {500, kTitleY},
                                             {110, 110}, "StageQuit", "X", 54);
    close.onClick.AddBinding(*m.frame, "CashShopManager::CloseCashShopPanel");
    AddHoldLook(close, *m.frame, "CashShopManager::ChangeQuitButton");
    m.frameUi->quitButtonImage = RefOf(*close.gameObject().GetComponent<engine::Image>());
    m.frameUi->quitButtonSprites = {"StageQuitOff", "StageQuit"};
    engine::GameObject& panel = popUp.shade->gameObject();
    AddBackKey(panel, m.frame, "CashShopManager::CloseCashShopPanel");
    panel.SetActive(false);
    // The lobby's buttons beside the window are screen canvases, drawn over
    // a window drawn through the camera: they are put away while it shows.
    panel.AddComponent<CoverWhileShown>().covered = {"GoldKeyAdButtonCanvas", "InfinityLobbyCanvas",
                                                     "TimeRewardButtonCanvas", "QuellanBadgeCanvas",
                                                     "PyramidHintCanvas"};

    // The free claims' cooldowns; the timer comes after the products, whose
    // saved claims its first frame reads.
    ShopTimer& timer = LobbyShopTimer(rt);
    timer.jewerlyBoxShop = RefOf(*products.jewerlyBox);
    timer.diamond1Shop = RefOf(*products.freeDiamonds);

    engine::Canvas& bar = AddScreenCanvas(rt, "CashShopButtonCanvas", kLobbyOrder);
    engine::RectTransform& rect =
        AddRect(rt, "CashShopButton", bar.transform(), {0, 0}, kShopButtonAt, kShopButtonSize);
    rect.gameObject().AddComponent<engine::Image>().SetSprite("CashShopButton");
    rect.gameObject().AddComponent<engine::Button>().onClick.AddBinding(
        *m.frame, "CashShopManager::OpenCashShopPanel");
    engine::Text& caption = AddLabel(rt, "CashShopButtonLabel", rect.transform(), {0.5f, 0.5f},
                                     {0, 0}, {220, 70}, Captions::Of(rt, "Shop"), 44);
    caption.outlineWidth = 2;
}

namespace {

nlohmann::json TextOf(const TextRef& label) {
    return label ? nlohmann::json(label.Get()->text()) : nlohmann::json();
}

// A label's text with its size, for the labels that change size.
nlohmann::json SizedTextOf(const TextRef& label) {
    if (!label) {
        return nlohmann::json();
    }
    return {{"text", label.Get()->text()}, {"fontSize", label.Get()->fontSize}};
}

bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object.Get()->activeSelf();
}

nlohmann::json PackSection() {
    const PackShopUIManager* ui = PackShopUIManager::instance.Get();
    if (ui == nullptr) {
        return nlohmann::json();
    }
    auto buyable = [](const engine::Ref<engine::Button>& b) {
        return b && b.Get()->interactable();
    };
    return {{"starterPack",
             {{"diamond", TextOf(ui->starterPack_diamondRewardText)},
              {"ruby", TextOf(ui->starterPack_rubyRewardText)},
              {"emerald", TextOf(ui->starterPack_emeraldRewardText)},
              {"originPrice", TextOf(ui->starterPack_originPriceText)},
              {"price", TextOf(ui->starterPack_priceText)},
              {"buyable", buyable(ui->starterPackBuyButton)}}},
            {"noAdsPack",
             {{"diamond", TextOf(ui->noAdsPack_diamondRewardText)},
              {"gold", TextOf(ui->noAdsPack_GoldRewardText)},
              {"price", TextOf(ui->noAdsPack_priceText)},
              {"buyable", buyable(ui->noAdsPackBuyButton)}}},
            {"jewerlyBox", SizedTextOf(ui->jewerlyBoxCountText)},
            {"relicBox", TextOf(ui->relicBoxPriceText)},
            {"goldKey",
             {{"reward", TextOf(ui->goldKeyRewardText)}, {"price", TextOf(ui->goldKeyPriceText)}}},
            {"goldKeyBundle",
             {{"reward", TextOf(ui->goldKeyBundleRewardText)},
              {"price", TextOf(ui->goldKeyBundlePriceText)}}}};
}

nlohmann::json ProductTexts(const TextRef& reward, const TextRef& price, const TextRef& sale,
                            const engine::Ref<engine::GameObject>& saleShown) {
    return {{"reward", TextOf(reward)},
            {"price", TextOf(price)},
            {"salePrice", TextOf(sale)},
            {"saleShown", Shown(saleShown)}};
}

nlohmann::json JewelSection() {
    const JewerlyShopUIManager* ui = JewerlyShopUIManager::instance.Get();
    if (ui == nullptr) {
        return nlohmann::json();
    }
    nlohmann::json pack1 = ProductTexts(ui->jewerlyPack1_rubyRewardText, ui->jewerlyPack1_priceText,
                                        ui->jewerlyPack1_salePriceText, ui->salePrice[0]);
    pack1["reward"] = {TextOf(ui->jewerlyPack1_rubyRewardText),
                       TextOf(ui->jewerlyPack1_emeraldRewardText),
                       TextOf(ui->jewerlyPack1_sapphireRewardText)};
    nlohmann::json pack2 = ProductTexts(ui->jewerlyPack2_opalRewardText, ui->jewerlyPack2_priceText,
                                        ui->jewerlyPack2_salePriceText, ui->salePrice[1]);
    pack2["reward"] = {TextOf(ui->jewerlyPack2_sapphireRewardText),
                       TextOf(ui->jewerlyPack2_amethystRewardText),
                       TextOf(ui->jewerlyPack2_opalRewardText)};
    return {
        {"gemPack1", std::move(pack1)},
        {"gemPack2", std::move(pack2)},
        {"rubyBag", ProductTexts(ui->rubyBundle_rewardText, ui->rubyBundle_priceText,
                                 ui->rubyBundle_salePriceText, ui->salePrice[2])},
        {"emeraldBag", ProductTexts(ui->emeraldBundle_rewardText, ui->emeraldBundle_priceText,
                                    ui->emeraldBundle_salePriceText, ui->salePrice[3])},
        {"sapphireBag", ProductTexts(ui->sapphireBundle_rewardText, ui->sapphireBundle_priceText,
                                     ui->sapphireBundle_salePriceText, ui->salePrice[4])},
        {"amethystBag", ProductTexts(ui->amethystBundle_rewardText, ui->amethystBundle_priceText,
                                     ui->amethystBundle_salePriceText, ui->salePrice[5])},
        {"opalBag", ProductTexts(ui->opalBundle_rewardText, ui->opalBundle_priceText,
                                 ui->opalBundle_salePriceText, ui->salePrice[6])}};
}

nlohmann::json MoneySection() {
    const MoneyShopUIManager* ui = MoneyShopUIManager::instance.Get();
    if (ui == nullptr) {
        return nlohmann::json();
    }
    nlohmann::json free = SizedTextOf(ui->diamond1_PriceText);
    if (free.is_object()) {
        free["reward"] = TextOf(ui->diamond1_rewardText);
    }
    return {{"diamond1", std::move(free)},
            {"diamond2", ProductTexts(ui->diamond2_rewardText, ui->diamond2_PriceText,
                                      ui->diamond2_salePriceText, ui->salePrice[0])},
            {"diamond3", ProductTexts(ui->diamond3_rewardText, ui->diamond3_PriceText,
                                      ui->diamond3_salePriceText, ui->salePrice[1])},
            {"diamond4", ProductTexts(ui->diamond4_rewardText, ui->diamond4_PriceText,
                                      ui->diamond4_salePriceText, ui->salePrice[2])},
            {"diamond5", ProductTexts(ui->diamond5_rewardText, ui->diamond5_PriceText,
                                      ui->diamond5_salePriceText, ui->salePrice[3])},
            {"gold1",
             {{"reward", TextOf(ui->gold1_rewardText)}, {"price", TextOf(ui->gold1_PriceText)}}},
            {"gold2",
             {{"reward", TextOf(ui->gold2_rewardText)}, {"price", TextOf(ui->gold2_PriceText)}}},
            {"gold3",
             {{"reward", TextOf(ui->gold3_rewardText)}, {"price", TextOf(ui->gold3_PriceText)}}}};
}

// Which tab shows, by its scroll view.
nlohmann::json ShownTab(const CashShopUIManager& ui) {
    if (Shown(ui.packScrollView)) {
        return "pack";
    }
    if (Shown(ui.jewerlyScrollView)) {
        return "jewerly";
    }
    if (Shown(ui.moneyScrollView)) {
        return "money";
    }
    return nlohmann::json();
}

// The free claims left, as the products hold them.
nlohmann::json Claims() {
    nlohmann::json claims = nlohmann::json::object();
    if (const MoneyShopManager* money = MoneyShopManager::instance.Get()) {
        if (const Shop* free = money->shops[0].Get()) {
            claims["diamond1"] = free->price();
        }
    }
    if (const PackShopManager* pack = PackShopManager::instance.Get()) {
        if (const Shop* box = pack->shops[2].Get()) {
            claims["jewerlyBox"] = box->price();
        }
    }
    return claims;
}

}  // namespace

void AddCashShopSection(engine::ScriptDriver& driver) {
    driver.AddDumpSection("cashShop", [] {
        CashShopSaleTimer* sale = CashShopSaleTimer::instance.Get();
        BuyEffectUIManager* labels = BuyEffectUIManager::instance.Get();
        CashShopUIManager* frame = CashShopUIManager::instance.Get();
        if (sale == nullptr || labels == nullptr || frame == nullptr) {
            return nlohmann::json();
        }
        nlohmann::json shown = nlohmann::json::array();
        for (const auto& t : labels->moneyTexts) {
            shown.push_back(TextOf(t));
        }
        for (const auto& t : labels->jewerlyTexts) {
            shown.push_back(TextOf(t));
        }
        nlohmann::json notice;
        if (PurchaseNotice* n = PurchaseNotice::instance.Get()) {
            if (engine::Text* t = n->text.Get(); t && t->gameObject().activeInHierarchy()) {
                notice = t->text();
            }
        }
        nlohmann::json playing = nlohmann::json::array();
        if (ObjectPoolingManager* pools = ObjectPoolingManager::instance.Get()) {
            for (int i = 0; i < BuyEffectManager::kTypes; ++i) {
                const auto name = BuyEffectManager::NameOf(static_cast<Type>(i));
                if (const PrefabPool* pool = pools->FindPool(name);
                    pool && !pool->activeDic.empty()) {
                    playing.push_back(std::string(name));
                }
            }
        }
        engine::GameObject* badge = sale->saleButton.Get();
        engine::Text* remain = sale->remainTimeText.Get();
        return nlohmann::json{
            {"open", Shown(frame->cashShopPanel)},
            {"tab", ShownTab(*frame)},
            {"saleTime", sale->isSaleTime()},
            {"saleButton", badge != nullptr && badge->activeSelf()},
            {"remainTime", remain ? nlohmann::json(remain->text()) : nlohmann::json()},
            {"labels", std::move(shown)},
            {"claims", Claims()},
            {"pack", PackSection()},
            {"jewels", JewelSection()},
            {"money", MoneySection()},
            {"notice", std::move(notice)},
            {"soldOut", StoreProductShop::isSoldOut},
            {"noAds", AdManager::IsNoAds()},
            {"iapInitialized", IapManager::m_StoreController != nullptr},
            {"effects", std::move(playing)}};
    });
}

}  // namespace dw::scenes

#include "content/scenes/LobbyCashShopPanel.h"

#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "content/Captions.h"
#include "content/StoreItems.h"
#include "content/scenes/SceneParts.h"
#include "engine/Bindings.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/ScriptDriver.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "game/services/AdManager.h"
#include "game/shop/BuyEffectManager.h"
#include "game/shop/BuyEffectUIManager.h"
#include "game/shop/CashShopSaleTimer.h"
#include "game/shop/DiamondPricedShop.h"
#include "game/shop/FlyingBuyEffect.h"
#include "game/shop/IapManager.h"
#include "game/shop/NoAdsPackBuyEffect.h"
#include "game/shop/PurchaseNotice.h"
#include "game/shop/RisingBuyEffect.h"
#include "game/shop/StoreProductShop.h"
#include "game/world/ObjectPoolingManager.h"

namespace dw::scenes {
namespace {

using Type = BuyEffectManager::Type;
using Panel = FlyingBuyEffect::Panel;

constexpr int kLobbyOrder = 3;
constexpr int kPanelOrder = 30;
// Over the panel, which is drawn through the lobby camera.
constexpr int kEffectOrder = 60;
constexpr engine::Vec2 kShopButtonAt{1242.0f * 5 / 8, 140};
constexpr engine::Vec2 kShopButtonSize{230, 200};
// Under the lobby's title and over the bottom bar.
constexpr engine::Vec2 kWindowSize{1140, 1520};
constexpr float kWindowY = -100;
constexpr engine::Vec2 kBuyButtonSize{340, 135};
constexpr float kColumnPitch = 360;
constexpr float kRowPitch = 150;
constexpr int kIconsPerGroup = 5;

// The currency labels in the order of the count-ups: gold, diamonds, then
// the five jewels.
constexpr std::array<const char*, 7> kCurrencies = {"Gold",     "Diamond",  "Ruby", "Emerald",
                                                    "Sapphire", "Amethyst", "Opal"};

template <class T>
engine::Ref<T> RefOf(T& c) {
    return c.RefTo(&c);
}

engine::Ref<engine::Transform> TransformOf(engine::GameObject& object) {
    return engine::Ref<engine::Transform>(
        std::shared_ptr<engine::Transform>(object.shared_from_this(), &object.transform()));
}

std::string Dollars(float price) {
    char text[32];
    std::snprintf(text, sizeof text, "$%.2f", static_cast<double>(price));
    return text;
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
        const auto value = static_cast<GameTag::InApp>(v);
        products.store[static_cast<std::size_t>(v)]->saleTwin =
            RefOf(*products.store[static_cast<std::size_t>(StoreCatalogue::SaleTwinOf(value))]);
    }
    const auto rows = StoreCatalogue::DiamondRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto& shop = rt.CreateObject(std::string(rows[i].className), &root.transform())
                         .AddComponent<DiamondPricedShop>();
        shop.item = static_cast<int>(i);
        products.diamond.push_back(&shop);
    }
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

engine::Button& AddBuyButton(engine::Runtime& rt, engine::Transform& window, std::string name,
                             engine::Vec2 at, std::string caption, Shop& shop, std::string method) {
    engine::Button& button = AddPictureButton(rt, std::move(name), window, at, kBuyButtonSize,
                                              "BuyButton", std::move(caption), 40);
    button.onClick.AddBinding(shop, std::move(method));
    return button;
}

void AddWindowContents(engine::Runtime& rt, engine::Transform& window, const Products& products,
                       BuyEffectManager& effects, BuyEffectUIManager& labels,
                       CashShopSaleTimer& sale, PurchaseNotice& notice) {
    engine::Text& title = AddLabel(rt, "CashShopTitle", window, {0.5f, 0.5f}, {0, 700}, {700, 100},
                                   Captions::Of(rt, "Shop"), 64);
    title.outlineWidth = 3;
    // The seven currency labels, each under its icon; the icons are the
    // targets of the flying goods.
    std::array<engine::Ref<engine::Transform>*, 7> targets = {
        &effects.goldPanelTr,    &effects.diamondPanelTr,  &effects.rubyPanelTr,
        &effects.emeraldPanelTr, &effects.sapphirePanelTr, &effects.amethystPanelTr,
        &effects.opalPanelTr};
    for (std::size_t i = 0; i < kCurrencies.size(); ++i) {
        const float x = -480 + 160 * static_cast<float>(i);
        engine::Image& icon = AddCentredPicture(rt, std::string("Shop") + kCurrencies[i] + "Icon",
                                                window, {x, 610}, {80, 80}, kCurrencies[i]);
        *targets[i] = TransformOf(icon.gameObject());
        engine::Text& label = AddLabel(rt, std::string("Shop") + kCurrencies[i] + "Text", window,
                                       {0.5f, 0.5f}, {x, 540}, {160, 60}, "0", 36);
        label.outlineWidth = 2;
        if (i < 2) {
            labels.moneyTexts[i] = RefOf(label);
        } else {
            labels.jewerlyTexts[i - 2] = RefOf(label);
        }
    }

    engine::Image& badge =
        AddCentredPicture(rt, "SaleButton", window, {-330, 455}, {240, 80}, "SaleBadge");
    AddLabel(rt, "SaleButtonLabel", badge.transform(), {0.5f, 0.5f}, {0, 0}, {240, 80},
             Captions::Of(rt, "Sale"), 44);
    badge.gameObject().SetActive(false);
    sale.saleButton = badge.gameObject().ref();
    engine::Text& remain =
        AddLabel(rt, "SaleRemainTime", window, {0.5f, 0.5f}, {120, 455}, {500, 80}, "", 44);
    sale.remainTimeText = RefOf(remain);

    // The regular store products, three to a row.
    for (int v = 0; v < StoreCatalogue::kRegularProducts; ++v) {
        const auto& row = StoreCatalogue::Of(static_cast<GameTag::InApp>(v));
        const engine::Vec2 at{kColumnPitch * static_cast<float>(v % 3 - 1),
                              340 - kRowPitch * static_cast<float>(v / 3)};
        const std::string name(GameTag::Name(row.value));
        AddBuyButton(rt, window, "Buy" + name, at,
                     Captions::Of(rt, name) + "\n" + Dollars(row.price),
                     *products.store[static_cast<std::size_t>(v)], "StoreProductShop::Buy");
    }
    // The diamond-priced items under them.
    const auto rows = StoreCatalogue::DiamondRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const engine::Vec2 at{kColumnPitch * static_cast<float>(static_cast<int>(i) % 3 - 1),
                              -430 - kRowPitch * static_cast<float>(i / 3)};
        const std::string name(rows[i].className);
        AddBuyButton(rt, window, "Buy" + name, at,
                     Captions::Of(rt, name) + "\n" +
                         std::to_string(static_cast<int>(rows[i].price)) + " " +
                         Captions::Of(rt, "Diamonds"),
                     *products.diamond[i], "DiamondPricedShop::Buy");
    }

    engine::Text& line =
        AddLabel(rt, "PurchaseNotice", window, {0.5f, 0.5f}, {0, -680}, {1000, 80}, "", 40);
    line.outlineWidth = 2;
    line.gameObject().SetActive(false);
    notice.text = RefOf(line);
    notice.notReadyText = Captions::Of(rt, "StoreNotReady");
    notice.notOfferedText = Captions::Of(rt, "StoreNotOffered");
}

}  // namespace

void InstallCashShopBindings(engine::Runtime& runtime) {
    engine::Bindings& bindings = runtime.bindings();
    if (!bindings.Has("StoreProductShop::Buy")) {
        bindings.Bind("StoreProductShop::Buy", &StoreProductShop::Buy);
        bindings.Bind("DiamondPricedShop::Buy", &DiamondPricedShop::Buy);
    }
}

void AddLobbyCashShopPanel(engine::Runtime& rt) {
    InstallCashShopBindings(rt);
    // The pools come before the effect manager, which fills them.
    if (rt.FindObjectOfType<ObjectPoolingManager>(true) == nullptr) {
        rt.CreateObject("ObjectPoolingManager").AddComponent<ObjectPoolingManager>();
    }
    const Products products = AddProducts(rt);
    AddIapManager(rt, products);

    engine::GameObject& managers = rt.CreateObject("CashShopManagers");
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
    AddWindowContents(rt, window, products, effects, labels, sale, notice);

    engine::GameObject& panel = popUp.shade->gameObject();
    engine::Button& close = AddPictureButton(rt, "CashShopCloseButton", window, {500, 690},
                                             {110, 110}, "StageQuit", "X", 54);
    close.onClick.AddListener([ref = panel.ref()] {
        if (engine::GameObject* p = ref.Get()) {
            p->SetActive(false);
        }
    });
    AddBackKey(panel);
    panel.SetActive(false);

    engine::Canvas& bar = AddScreenCanvas(rt, "CashShopButtonCanvas", kLobbyOrder);
    engine::RectTransform& rect =
        AddRect(rt, "CashShopButton", bar.transform(), {0, 0}, kShopButtonAt, kShopButtonSize);
    rect.gameObject().AddComponent<engine::Image>().SetSprite("CashShopButton");
    rect.gameObject().AddComponent<engine::Button>().onClick.AddListener([ref = panel.ref()] {
        if (engine::GameObject* p = ref.Get()) {
            p->SetActive(true);
        }
    });
    engine::Text& caption = AddLabel(rt, "CashShopButtonLabel", rect.transform(), {0.5f, 0.5f},
                                     {0, 0}, {220, 70}, Captions::Of(rt, "Shop"), 44);
    caption.outlineWidth = 2;
}

void AddCashShopSection(engine::ScriptDriver& driver) {
    driver.AddDumpSection("cashShop", [] {
        CashShopSaleTimer* sale = CashShopSaleTimer::instance.Get();
        BuyEffectUIManager* labels = BuyEffectUIManager::instance.Get();
        if (sale == nullptr || labels == nullptr) {
            return nlohmann::json();
        }
        auto textOf = [](const engine::Ref<engine::Text>& t) {
            return t ? nlohmann::json(t.Get()->text()) : nlohmann::json();
        };
        nlohmann::json shown = nlohmann::json::array();
        for (const auto& t : labels->moneyTexts) {
            shown.push_back(textOf(t));
        }
        for (const auto& t : labels->jewerlyTexts) {
            shown.push_back(textOf(t));
        }
        nlohmann::json notice;
        if (PurchaseNotice* n = PurchaseNotice::instance.Get()) {
            if (engine::Text* t = n->text.Get(); t && t->gameObject().activeInHierarchy()) {
                notice = t->text();
            }
        }
        nlohmann::json effects = nlohmann::json::array();
        if (ObjectPoolingManager* pools = ObjectPoolingManager::instance.Get()) {
            for (int i = 0; i < BuyEffectManager::kTypes; ++i) {
                const auto name = BuyEffectManager::NameOf(static_cast<Type>(i));
                if (const PrefabPool* pool = pools->FindPool(name);
                    pool && !pool->activeDic.empty()) {
                    effects.push_back(std::string(name));
                }
            }
        }
        engine::GameObject* badge = sale->saleButton.Get();
        engine::Text* remain = sale->remainTimeText.Get();
        return nlohmann::json{
            {"saleTime", sale->isSaleTime()},
            {"saleButton", badge != nullptr && badge->activeSelf()},
            {"remainTime", remain ? nlohmann::json(remain->text()) : nlohmann::json()},
            {"labels", std::move(shown)},
            {"notice", std::move(notice)},
            {"soldOut", StoreProductShop::isSoldOut},
            {"noAds", AdManager::IsNoAds()},
            {"iapInitialized", IapManager::m_StoreController != nullptr},
            {"effects", std::move(effects)}};
    });
}

}  // namespace dw::scenes

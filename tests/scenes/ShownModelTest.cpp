// A model shown on a scene object stands in for the right shapes: a shape's own renderer, a
// solid block's drawn child (the block itself has only a collider), never another model hung
// on the same block.
#include <gtest/gtest.h>

#include "engine/anim/SkinnedMeshRenderer.h"
#include "scenes/gameplay/ShelterProps.h"
#include "scenes/gameplay/ShownModel.h"
#include "support/core/WorldFixture.h"

namespace shelter {
namespace {

using ShownModelTest = enginetest::WorldFixture;

bool StandsIn(const SkinnedMeshRenderer& model, const Renderer& shape) {
  for (const Ref<Renderer>& r : model.standIns) {
    if (r.get() == &shape) return true;
  }
  return false;
}

TEST_F(ShownModelTest, StandsInForShapesAndSolidBlocksButNotForOtherModels) {
  GameObject& root = CreateGameObject("Edges");
  GameObject& post = ShelterProps::Shape(&root.transform(), "Post", Vector3(0.0f),
                                         Vector3(0.2f, 3.0f, 0.2f), glm::vec4(1.0f));
  GameObject& block = ShelterProps::Solid(&root.transform(), "Fence", Vector3(0.0f),
                                          Vector3(8.0f, 2.4f, 0.25f), glm::vec4(1.0f));
  const Renderer& blockShape =
      *block.transform().children().front()->gameObject().GetComponent<Renderer>();
  auto* first =
      ShownModel::Attach(block.transform(), Vector3(-2.0f, 0.0f, 0.0f), 0.0f, "fence", {&block})
          .GetComponent<SkinnedMeshRenderer>();
  auto* second = ShownModel::Attach(block.transform(), Vector3(2.0f, 0.0f, 0.0f), 90.0f, "fence",
                                    {&block, &post})
                     .GetComponent<SkinnedMeshRenderer>();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->model, "fence");
  EXPECT_EQ(first->standIns.size(), 1u);
  EXPECT_TRUE(StandsIn(*first, blockShape));
  // The second panel: the block's shape and the post, not the first panel's model.
  EXPECT_EQ(second->standIns.size(), 2u);
  EXPECT_TRUE(StandsIn(*second, blockShape));
  EXPECT_TRUE(StandsIn(*second, *post.GetComponent<Renderer>()));
  EXPECT_FALSE(StandsIn(*second, *first));
  // Placed where asked, turned from its parent.
  EXPECT_NEAR(glm::length(second->transform().position() - Vector3(2.0f, 0.0f, 0.0f)), 0.0f, 1e-5f);
  EXPECT_NEAR(second->transform().eulerAngles().y, 90.0f, 0.01f);
}

}  // namespace
}  // namespace shelter

/*
 * Answers a component's owning actor from its outer and gives components a tick that does nothing.
 */
#include "Components/ActorComponent.h"

#include "GameFramework/Actor.h"

AActor* UActorComponent::GetOwner() const
{
	UObject* Outer = GetOuter();
	return Outer && Outer->IsA(AActor::StaticClass()) ? static_cast<AActor*>(Outer) : nullptr;
}

void UActorComponent::TickComponent(float DeltaTime) {}

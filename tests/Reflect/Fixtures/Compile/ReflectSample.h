/*
 * Declares one actor class with a wide mix of reflected members, from plain values, a one-bit flag
 * and object pointers to static, const and event functions. Some of them are protected or private,
 * so the code generated for them needs access to non-public members.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Templates/SubclassOf.h"

#include "ReflectSample.generated.h"

// Every property kind, parameter form and function form the generator accepts, so that the
// generated code is compiled against the runtime at least once.
UCLASS(config = Game)
class REFLECTSAMPLE_API AReflectSample : public AActor
{
	GENERATED_BODY()

public:
	AReflectSample();

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Speed;

	UPROPERTY()
	int32 Count;

	UPROPERTY()
	bool bNative;

	// A bit-field has no address in C++, so it cannot be reached through a plain member offset as
	// bNative can.
	UPROPERTY()
	uint32 bBit : 1;

	UPROPERTY()
	FVector Where;

	UPROPERTY()
	FString Label;

	UPROPERTY()
	UClass* AnyClass;

	UPROPERTY()
	TSubclassOf<AActor> ActorClass;

	UPROPERTY()
	AActor* Target;

	// Covers inputs by value, by const reference and by const value next to two non-const
	// references, which serve as outputs, and a struct return.
	UFUNCTION(BlueprintCallable)
	FVector Move(float By, const FVector& Offset, const FString Why, int32& OutSteps, bool& bOutMoved);

	UFUNCTION(BlueprintPure)
	AActor* GetTarget() const;

	UFUNCTION(BlueprintCallable)
	void Aim(const AActor* At, UClass* Kind, FVector& OutWhere, FString& OutName, float& OutScale);

	// Declared without a native body; the generated code supplies the definition.
	UFUNCTION(BlueprintImplementableEvent)
	void OnMoved(const FString& Why, int32 Steps);

	UFUNCTION(BlueprintImplementableEvent)
	bool AskPermission(float& Budget);

protected:
	UPROPERTY()
	float ProtectedValue;

private:
	UPROPERTY()
	bool bPrivateFlag;

	UFUNCTION()
	static int32 Twice(int32 Value);
};

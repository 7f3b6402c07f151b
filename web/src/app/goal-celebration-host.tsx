// The dashboard window's goal celebrations: each goal the timer bar reports
// reached (`goal-completed`) is celebrated once, one after another when
// several arrive together. An automatic goal with points celebrates its title
// and points; any other is its title followed by " — Completed", without
// points. Dashboard window only.
import { Suspense, useEffect, useRef, useState } from "react";
import { useTranslation } from "react-i18next";

import { GoalCelebration } from "../ui/celebration/goal-celebration";
import { field, subscribe } from "../windows/window-events";

export type PendingCelebration = { key: string; title: string; completed: boolean; points: number; difficulty: string };

export function celebrationOf(payload: unknown): PendingCelebration | null {
  const title = field(payload, "title");
  if (typeof title !== "string" || title === "") return null;
  const raw = Number(field(payload, "rewardPoints"));
  const points = Number.isFinite(raw) ? raw : 0;
  const difficultyValue = field(payload, "difficulty");
  const difficulty = typeof difficultyValue === "string" && difficultyValue !== "" ? difficultyValue : "medium";
  const automatic = field(payload, "trackingType") === "auto" && points > 0;
  return {
    key: JSON.stringify([title, points, difficulty, field(payload, "trackingType") ?? null]),
    title,
    completed: !automatic,
    points: automatic ? points : 0,
    difficulty,
  };
}

function CurrentCelebration({ celebration, onDismiss }: { celebration: PendingCelebration; onDismiss: () => void }) {
  const { t } = useTranslation("goals");
  return (
    <GoalCelebration
      goalTitle={celebration.completed ? t("completedTitle", { title: celebration.title }) : celebration.title}
      rewardPoints={celebration.points}
      difficulty={celebration.difficulty}
      onDismiss={onDismiss}
    />
  );
}

export function GoalCelebrationHost() {
  const [queue, setQueue] = useState<PendingCelebration[]>([]);
  const seen = useRef(new Set<string>());

  useEffect(
    () =>
      subscribe("goal-completed", (payload) => {
        const celebration = celebrationOf(payload);
        if (!celebration || seen.current.has(celebration.key)) return;
        seen.current.add(celebration.key);
        setQueue((q) => [...q, celebration]);
      }),
    [],
  );

  const current = queue[0];
  if (!current) return null;
  return (
    <Suspense fallback={null}>
      <CurrentCelebration key={current.key} celebration={current} onDismiss={() => setQueue((q) => q.slice(1))} />
    </Suspense>
  );
}

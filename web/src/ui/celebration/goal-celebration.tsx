// `GoalCelebration`: a reached goal celebrated over the whole window, above
// every other layer: a card framed in the rarity's colour with the goal, its
// difficulty and the points won, under falling confetti. It dismisses itself
// after 5 s; a click anywhere dismisses it at once, and either way
// `onDismiss` runs once.
import "./goal-celebration.css";

import { Crown, Sparkles } from "lucide-react";
import { useEffect, useRef, useState, type CSSProperties } from "react";
import { useTranslation } from "react-i18next";

import {
  confettiPieces,
  DIFFICULTY_COLOURS,
  difficultyOf,
  DISMISS_AFTER_MS,
  RARITY_COLOURS,
  rarityOf,
  type ConfettiPiece,
} from "./celebration-rules";

export type GoalCelebrationProps = {
  goalTitle: string;
  rewardPoints: number;
  difficulty: string;
  onDismiss: () => void;
};

// Above the toasts too (their layer is 10000).
const CELEBRATION_LAYER = 10050;

function Piece({ piece }: { piece: ConfettiPiece }) {
  const style = {
    left: `${piece.leftPercent}%`,
    width: piece.width,
    height: piece.height,
    background: piece.colour,
    borderRadius: piece.shape === "circle" ? "9999px" : piece.shape === "thread" ? "2px" : "1px",
    animationDelay: `${piece.delaySeconds}s`,
    animationDuration: `${piece.fallSeconds}s`,
    "--sway": `${piece.sway}px`,
  } as CSSProperties;
  return <span className="corvane-confetti" data-shape={piece.shape} style={style} />;
}

export function GoalCelebration({ goalTitle, rewardPoints, difficulty, onDismiss }: GoalCelebrationProps) {
  const { t } = useTranslation("goals");
  const [pieces] = useState(() => confettiPieces());
  const dismissed = useRef(false);
  const onDismissRef = useRef(onDismiss);
  onDismissRef.current = onDismiss;

  const dismiss = () => {
    if (dismissed.current) return;
    dismissed.current = true;
    onDismissRef.current();
  };

  useEffect(() => {
    const timer = setTimeout(dismiss, DISMISS_AFTER_MS);
    return () => clearTimeout(timer);
  }, []);

  const rarity = rarityOf(rewardPoints);
  const rarityColour = RARITY_COLOURS[rarity];
  const level = difficultyOf(difficulty);
  const levelColour = DIFFICULTY_COLOURS[level];

  return (
    <div
      role="dialog"
      aria-modal="true"
      aria-label={t("goalAchieved")}
      onClick={dismiss}
      className="fixed inset-0 flex cursor-pointer items-center justify-center overflow-hidden bg-black/60 backdrop-blur-sm"
      style={{ zIndex: CELEBRATION_LAYER }}
    >
      <div aria-hidden="true" className="pointer-events-none absolute inset-0">
        {pieces.map((piece, n) => (
          <Piece key={n} piece={piece} />
        ))}
      </div>
      <div
        className="corvane-celebration-card relative flex w-[320px] flex-col items-center gap-3 rounded-2xl border-2 bg-card px-6 py-7 text-center shadow-floating"
        style={{ borderColor: rarityColour, boxShadow: `0 0 40px ${rarityColour}55` }}
      >
        <Sparkles aria-hidden="true" className="corvane-sparkle absolute top-3 right-3 h-4 w-4" style={{ color: rarityColour }} />
        <Sparkles aria-hidden="true" className="corvane-sparkle absolute bottom-3 left-3 h-3 w-3" style={{ color: rarityColour, animationDelay: "0.5s" }} />
        <span className="flex items-center gap-1.5 text-xs font-bold tracking-[0.2em]" style={{ color: rarityColour }} data-rarity={rarity}>
          {rarity === "legendary" ? <Crown aria-hidden="true" className="h-4 w-4" /> : null}
          {t(`rarity.${rarity}`)}
        </span>
        <h2 className="text-lg font-semibold break-words text-foreground">{goalTitle}</h2>
        <p className="text-sm font-semibold" style={{ color: rarityColour }}>
          {t("goalAchieved")}
        </p>
        <span
          className="rounded-full border px-3 py-0.5 text-xs font-medium"
          style={{ color: levelColour, borderColor: `${levelColour}66`, background: `${levelColour}1A` }}
          data-difficulty={level}
        >
          {t("difficulty", { label: t(`difficultyLabel.${level}`) })}
        </span>
        <div className="relative mt-1 overflow-hidden rounded-xl border px-5 py-2" style={{ borderColor: `${rarityColour}66` }}>
          <span aria-hidden="true" className="corvane-shine absolute inset-y-0 left-0 w-1/3 bg-white/20" />
          <span className="font-mono text-2xl font-bold" style={{ color: rarityColour }}>
            +{rewardPoints}
          </span>{" "}
          <span className="text-xs font-semibold" style={{ color: rarityColour }}>
            {t("points")}
          </span>
        </div>
        <p className="text-xs text-muted-foreground">{t("clickToDismiss")}</p>
      </div>
    </div>
  );
}

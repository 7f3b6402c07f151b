import type { ReactFlowState } from "@xyflow/react";

const EMPLOYEE_CARD_SIZE = { width: 250, height: 116 } as const;

type View = Pick<ReactFlowState, "transform" | "width" | "height">;

// A card draws its buttons, badges and status text only where they can be
// read and used: at a zoom where a button is a few pixels wide, and on or
// near the screen. A whole chart of hundreds of cards then draws each card
// as a frame, an avatar and a name, a third of its full count of elements,
// and a card gains its details as the view comes close to it.
export const DETAIL_ZOOM = 0.3;

// Below this zoom a card is a few pixels wide and nothing in it can be
// read: it is drawn as a light box, its frame and name alone.
export const LIGHT_ZOOM = 0.2;

// Whether a box, in the screen's pixels, lies within a screen's width and
// height around the screen itself, so a short pan finds the next cards (and
// arrows) already whole. Plain numbers: it runs for every card on every move
// of the view.
function withinScreenAround({ width, height }: View, left: number, top: number, right: number, bottom: number): boolean {
  return right > -width && left < 2 * width && bottom > -height && top < 2 * height;
}

function nearScreen(state: View, x: number, y: number): boolean {
  const [tx, ty, zoom] = state.transform;
  const left = x * zoom + tx;
  const top = y * zoom + ty;
  return withinScreenAround(state, left, top, left + EMPLOYEE_CARD_SIZE.width * zoom, top + EMPLOYEE_CARD_SIZE.height * zoom);
}

// On the canvas's visible part itself: where a change of the card's look is
// seen happening.
export function onScreen({ transform: [tx, ty, zoom], width, height }: View, x: number, y: number): boolean {
  const left = x * zoom + tx;
  const top = y * zoom + ty;
  return left + EMPLOYEE_CARD_SIZE.width * zoom > 0 && left < width && top + EMPLOYEE_CARD_SIZE.height * zoom > 0 && top < height;
}

export function showsDetails(state: View, x: number, y: number): boolean {
  return state.transform[2] >= DETAIL_ZOOM && nearScreen(state, x, y);
}

// "light": the frame and the name; "plain": the frame, the avatar, the name
// and the role; "full": everything. A card far from the screen is light at
// any zoom, so zooming in past the light zoom redraws only the cards near
// the screen, not the whole chart at once.
export type CardLevel = "light" | "plain" | "full";

export function cardLevelOf(state: View, x: number, y: number): CardLevel {
  if (state.transform[2] < LIGHT_ZOOM || !nearScreen(state, x, y)) return "light";
  return showsDetails(state, x, y) ? "full" : "plain";
}

// How a card is drawn and whether it is on the screen, in one: a card reads
// both from the canvas on every move, and one reading costs half of two.
// The same object for the same answer, so an unchanged answer draws nothing.
export type CardView = { level: CardLevel; seen: boolean };

const VIEWS = new Map<string, CardView>(
  (["light", "plain", "full"] as const).flatMap((level) => [false, true].map((seen) => [`${level}:${seen}`, { level, seen }] as const)),
);

export function cardViewOf(state: View, x: number, y: number): CardView {
  return VIEWS.get(`${cardLevelOf(state, x, y)}:${onScreen(state, x, y)}`)!;
}

// Where an arrow stands against the screen, from the box around its
// points: "seen" on the screen itself, "near" within a screen around it,
// the room a card has too (nearScreen), else null. Only an arrow near the
// screen takes the highlight's fading: one far off keeps its plain look out
// of sight, and is faded before the view comes to it.
export type ArrowReach = "seen" | "near" | null;

export function arrowReachOf(state: View, box: { x: number; y: number; width: number; height: number }): ArrowReach {
  const [tx, ty, zoom] = state.transform;
  const left = box.x * zoom + tx;
  const top = box.y * zoom + ty;
  const right = left + box.width * zoom;
  const bottom = top + box.height * zoom;
  if (right >= 0 && left <= state.width && bottom >= 0 && top <= state.height) return "seen";
  return withinScreenAround(state, left, top, right, bottom) ? "near" : null;
}

// The department and team boxes' buttons, on the boxes on the screen: a box
// entering the screen draws them in the frame it enters, and the chart seen
// whole draws them on the boxes in view only.
export function boxShowsButtons({ transform: [tx, ty, zoom], width, height }: View, box: { x: number; y: number; width: number; height: number }): boolean {
  const left = box.x * zoom + tx;
  const top = box.y * zoom + ty;
  return left + box.width * zoom > 0 && left < width && top + box.height * zoom > 0 && top < height;
}

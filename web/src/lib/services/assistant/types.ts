// The records that the assistant's calls exchange with the backend.

export type AiActionType =
  | 'open_analysis'
  | 'open_horse'
  | 'open_document'
  | 'open_diary'
  | 'start_analysis'
  | 'add_horse'
  | 'create_diary_entry'
  | 'update_diary_entry'
  | 'update_horse_fields'
  | 'update_horse_description'
  | 'save_horse_photos';

export type AiActionStatus = '' | 'done' | 'undone' | 'failed';

export interface AiAction {
  actionId: string;
  /** One of `AiActionType`; the backend may send types this version does not know. */
  type: string;
  title: string;
  description: string;
  /** For diary actions a JSON text naming the horse; for navigation actions the target's id. */
  value: string;
  /** One of `AiActionStatus`. */
  status: string;
  requiresConfirmation: boolean;
  canUndo: boolean;
}

export interface AiConversation {
  conversationId: string;
  horseId: string | null;
}

export interface AiMessage {
  messageId: string;
  conversationId: string | null;
  role: 'user' | 'assistant';
  messageType: 'text' | 'image';
  content: string;
  actions: AiAction[];
  deliveryStatus?: string;
  createdAt: string;
  horseId?: string | null;
  /** Set by the page on messages sent in this visit; the backend never sends it. */
  localImages?: string[];
}

export type AiFocusTopic = 'summary' | 'headBobbing' | 'legReach' | 'joints';

export interface AiChatRequest {
  conversationId: string | null;
  horseId: string | null;
  clientMessageId: string;
  message: string;
  images: string[];
  focusAnalysisId: string | null;
  focusTopic: AiFocusTopic | null;
}

export interface AiChatAnswer {
  userMessage: AiMessage;
  assistantMessage: AiMessage;
  conversationId: string | null;
  activeHorseId: string | null;
  /** Absent: the focus stays; null: no analysis is in focus any more. */
  activeAnalysisId?: string | null;
}

export interface HorseAiMemory {
  diarySummary: string | null;
  updatedAt: string | null;
}

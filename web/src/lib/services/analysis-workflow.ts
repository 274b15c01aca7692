// FIXME: a stand-in until the analysis workflow arrives: no video is sent, every run fails. The real
// workflow replaces this file under the same name.

export interface WorkflowHorse {
  horseId: string;
  [field: string]: unknown;
}

export interface WorkflowOptions {
  videoPath: string;
  horse: WorkflowHorse;
  fps?: number | null;
  skipValidation: boolean;
  progressCallback: (percent: number, text: string) => void;
  estimateCallback: (seconds: number | null) => void;
  onVideoUploaded: (analysisId: string) => void;
}

export interface WorkflowResult {
  analysisId: string;
  status: string;
  localVideoPath: string;
  isSuccess: boolean;
  errorMessage?: string;
}

/** Sends the video and follows its analysis to the end; never fails. */
export function runAnalysisWorkflow(options: WorkflowOptions): Promise<WorkflowResult> {
  return Promise.resolve({
    analysisId: '',
    status: 'failed',
    localVideoPath: options.videoPath,
    isSuccess: false,
    errorMessage: 'Sending videos is not available yet',
  });
}

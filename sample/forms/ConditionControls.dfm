object frmConditionControls: TForm
  Left = 100
  Top = 80
  Caption = 'Condition controls 条件控件'
  ClientHeight = 460
  ClientWidth = 600
  Font.Charset = GB2312_CHARSET
  Font.Height = -12
  Font.Name = '宋体'
  object cdsNote: TDataSet
    object cdsNoteNOTE_ID: TStringField
      FieldName = 'NOTE_ID'
      DisplayLabel = '备注代号'
    end
    object cdsNoteSIGN_IN: TStringField
      FieldName = 'SIGN_IN'
      DisplayLabel = '签核人员'
    end
    object cdsNoteTODAY: TStringField
      FieldName = 'TODAY'
      DisplayLabel = '今天日期'
    end
  end
  object dsNote: TDataSource
    DataSet = cdsNote
  end
  object grpButtons: TGroupBox
    Left = 8
    Top = 8
    Width = 284
    Height = 84
    Caption = '按钮 Buttons'
    object btnClear: TGSpeedButton
      Left = 10
      Top = 20
      Width = 23
      Height = 22
      GlyphIndex = 4
    end
    object btnLookup: TGSpeedButton
      Left = 38
      Top = 20
      Width = 23
      Height = 22
      GlyphIndex = 8
    end
    object btnPicker: TGSpeedButton
      Left = 66
      Top = 20
      Width = 23
      Height = 22
      GlyphIndex = 9
    end
    object btnUsers: TGSpeedButton
      Left = 94
      Top = 20
      Width = 23
      Height = 22
      GlyphIndex = 39
    end
    object btnDelete: TGSpeedButton
      Left = 122
      Top = 20
      Width = 23
      Height = 22
      GlyphIndex = 47
    end
    object btnRange: TGSpeedButton
      Left = 150
      Top = 20
      Width = 23
      Height = 22
      GlyphIndex = 63
    end
    object btnSignOff: TGSpeedButton
      Left = 178
      Top = 20
      Width = 23
      Height = 22
      GlyphIndex = 81
    end
    object lblNote: TLabel
      Left = 10
      Top = 56
      Width = 60
      Height = 13
      Caption = '备注 Note'
    end
    object edNote: TEdit
      Left = 80
      Top = 52
      Width = 90
      Height = 21
      Text = 'F2'
    end
    object btnNote: TF2Button
      GlyphIndex = 81
      F2Control = edNote
    end
  end
  object grpChecks: TGroupBox
    Left = 8
    Top = 100
    Width = 284
    Height = 160
    Caption = '选项 Check boxes'
    object chkView: TBitCheckBox
      Left = 10
      Top = 20
      Width = 130
      Height = 17
      Caption = '&View 预览'
      Checked = True
    end
    object chkHTML: TBitCheckBox
      Left = 10
      Top = 42
      Width = 130
      Height = 17
      Caption = 'HTML 网页'
    end
    object chkDirectPrint: TBitCheckBox
      Left = 10
      Top = 64
      Width = 130
      Height = 17
      Caption = '直接打印 grayed'
      AllowGrayed = True
      State = cbGrayed
    end
    object chkNotify: TBitCheckBox
      Left = 146
      Top = 20
      Width = 130
      Height = 17
      Caption = '完成通知 disabled'
      Checked = True
      Enabled = False
    end
    object chkAlarm: TBitCheckBox
      Left = 146
      Top = 42
      Width = 130
      Height = 17
      Caption = '提醒 disabled'
      Enabled = False
    end
    object chkDsPager: TBitCheckBox
      Left = 146
      Top = 64
      Width = 130
      Height = 17
      Alignment = taLeftJustify
      Caption = '分页 left'
      Checked = True
    end
    object ChoiceCheckBox: TTarnCheckBox
      Left = 10
      Top = 96
      Width = 266
      Height = 17
      Caption = '选择 TTarnCheckBox (grayed)'
      AllowGrayed = True
      State = cbGrayed
    end
    object chkRange: TTarnCheckBox
      Left = 10
      Top = 122
      Width = 266
      Height = 17
      Caption = '范围 TTarnCheckBox (checked)'
      Checked = True
    end
  end
  object grpRun: TGroupBox
    Left = 300
    Top = 8
    Width = 292
    Height = 84
    Caption = '执行方式 Radio buttons'
    object rdoQueue: TKvRadioButton
      Left = 10
      Top = 20
      Width = 130
      Height = 17
      Caption = '&Queue 排队'
      Checked = True
    end
    object rdoRealTime: TKvRadioButton
      Left = 150
      Top = 20
      Width = 130
      Height = 17
      Caption = '实时执行'
    end
    object rdoExceptTime: TKvRadioButton
      Left = 10
      Top = 50
      Width = 130
      Height = 17
      Caption = '定时 disabled'
      Enabled = False
    end
    object rbEveryHour: TKvRadioButton
      Left = 150
      Top = 50
      Width = 130
      Height = 17
      Alignment = taLeftJustify
      Caption = '每小时 left'
    end
  end
  object grpCycle: TKvRadioGroup
    Left = 300
    Top = 100
    Width = 292
    Height = 160
    Caption = '周期 Radio group'
    Columns = 2
    ItemIndex = 1
    Items.Strings = ('每天' '每周' '每月' '每季' '每年')
  end
  object pgOption: TExtPageControl
    Left = 8
    Top = 268
    Width = 584
    Height = 184
    ActivePage = tsCondition
    object tsHidden: TTabSheet
      Caption = '隐藏'
      TabVisible = False
    end
    object tsCondition: TTabSheet
      Caption = '条件 Edits'
      object edEveryHour: TKvEdit
        Left = 80
        Top = 12
        Width = 45
        Height = 21
        Caption = '每隔小时'
        Text = '2'
      end
      object lblWeek: TDBLabel
        AutoCaption = False
        Caption = '每隔周数'
        FocusControl = meWeek
      end
      object meWeek: TKvSpinEdit
        Left = 80
        Top = 44
        Width = 50
        Height = 21
        MaxValue = 52
        MinValue = 1
        Value = 1
      end
      object lblToday: TDBLabel
        FocusControl = edToday
      end
      object edToday: TDBEdit
        Left = 80
        Top = 76
        Width = 100
        Height = 21
        DataSource = dsNote
        DataField = 'TODAY'
        Text = '2024/05/17'
      end
      object edNoteID: TKvDBEdit
        Left = 340
        Top = 12
        Width = 100
        Height = 21
        DataSource = dsNote
        DataField = 'NOTE_ID'
        Caption = '备注代号'
        Text = 'N01'
      end
      object edSignIn: TKvBtnDBEdit
        Left = 340
        Top = 44
        Width = 100
        Height = 21
        DataSource = dsNote
        DataField = 'SIGN_IN'
        Caption = '签核人员'
        ButtonHint = '签核人员查询'
        GlyphIndex = 81
        Text = 'S01'
      end
      object edRemark: TKvEdit
        Left = 340
        Top = 76
        Width = 60
        Height = 21
        Caption = '天 right'
        LabelPosition = lpRight
        Text = '7'
      end
      object edSignOff: TKvBtnDBEdit
        Left = 340
        Top = 108
        Width = 100
        Height = 21
        Caption = '签核 disabled'
        Enabled = False
        Text = 'S02'
      end
      object lblRemark: TDBLabel
        AutoCaption = False
        Caption = '说明 (上方)'
        FocusControl = edRemark2
        Pos = psTop
        Gap = 2
      end
      object edRemark2: TEdit
        Left = 80
        Top = 122
        Width = 100
        Height = 21
        Text = 'psTop'
      end
    end
    object tsSchedule: TTabSheet
      Caption = '排程 Schedule'
    end
    object tsNotify: TTabSheet
      Caption = '通知 Notify'
    end
  end
end
